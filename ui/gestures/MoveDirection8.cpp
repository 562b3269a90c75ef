#include "ui/gestures/MoveDirection8.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Gestures {

const MoveDirection8 MoveDirection8::None("None", "00000000");
const MoveDirection8 MoveDirection8::Left("Left", "00010101");
const MoveDirection8 MoveDirection8::Up("Up", "00100011");
const MoveDirection8 MoveDirection8::Down("Down", "01001100");
const MoveDirection8 MoveDirection8::Right("Right", "10001010");
const MoveDirection8 MoveDirection8::UpLeft("UpLeft", "00000001");
const MoveDirection8 MoveDirection8::UpRight("UpRight", "00000010");
const MoveDirection8 MoveDirection8::DownLeft("DownLeft", "00000100");
const MoveDirection8 MoveDirection8::DownRight("DownRight", "00001000");

MoveDirection8::MoveDirection8(std::string name, std::string_view bits) : name_(std::move(name)) {
  unsigned value = 0;
  for (char c : bits) {
    if (c != '0' && c != '1') throw std::invalid_argument("direction bits must be base-2 digits");
    value = value * 2 + static_cast<unsigned>(c - '0');
  }
  if (bits.size() != 8) throw std::invalid_argument("direction bits must be eight digits");
  value_ = static_cast<std::uint8_t>(value);
}

MoveDirection8::MoveDirection8(engine::MoveDirection direction) {
  switch (direction) {
    case engine::MoveDirection::Left: *this = Left; break;
    case engine::MoveDirection::Up: *this = Up; break;
    case engine::MoveDirection::Right: *this = Right; break;
    case engine::MoveDirection::Down: *this = Down; break;
    default: *this = None; break;
  }
}

MoveDirection8 MoveDirection8::GetMoveDirection(float angle, MoveDirectionType type) {
  // Single precision throughout, so that 45 degrees lands exactly on its boundary.
  constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
  const bool four = type == MoveDirectionType::Direction4;
  const int count = four ? 4 : 8;
  const float step = kTwoPi / static_cast<float>(count);
  float wrapped = std::fmod(angle + step / 2, kTwoPi);
  if (wrapped < 0) wrapped += kTwoPi;
  int k = static_cast<int>(wrapped / step);
  if (k >= count || k < 0) k = 0;
  if (four) {
    static const MoveDirection8* const kFour[] = {&Right, &Up, &Left, &Down};
    return *kFour[k];
  }
  static const MoveDirection8* const kEight[] = {&Right, &UpRight, &Up, &UpLeft, &Left, &DownLeft, &Down, &DownRight};
  return *kEight[k];
}

MoveDirection8 MoveDirection8::GetMoveDirection(const engine::Vector2& vector, MoveDirectionType type) {
  return GetMoveDirection(std::atan2(vector.y, vector.x), type);
}

engine::MoveDirection MoveDirection8::MoveDirection() const {
  if (IsMoveLeft()) return engine::MoveDirection::Left;
  if (IsMoveUp()) return engine::MoveDirection::Up;
  if (IsMoveRight()) return engine::MoveDirection::Right;
  if (IsMoveDown()) return engine::MoveDirection::Down;
  return engine::MoveDirection::None;
}

}  // namespace Gestures
