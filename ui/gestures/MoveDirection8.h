#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/ui/AxisEventData.h"
#include "ui/gestures/MoveDirectionType.h"

namespace Gestures {

// One of eight stroke directions (or none). The low four bits are the diagonals; each main
// direction carries its own bit and those of its two neighbouring diagonals, so "is a move to
// the left" is a subset test against Left.
class MoveDirection8 {
 public:
  static const MoveDirection8 None;
  static const MoveDirection8 Left;
  static const MoveDirection8 Up;
  static const MoveDirection8 Down;
  static const MoveDirection8 Right;
  static const MoveDirection8 UpLeft;
  static const MoveDirection8 UpRight;
  static const MoveDirection8 DownLeft;
  static const MoveDirection8 DownRight;

  MoveDirection8() : MoveDirection8(None) {}
  // From the four-way direction of the event system: Left, Up, Right, Down by name, else None.
  MoveDirection8(engine::MoveDirection direction);  // NOLINT(google-explicit-constructor)

  const std::string& Name() const { return name_; }
  std::uint8_t Value() const { return value_; }

  // The angle is in radians, counter-clockwise from +x with y growing upwards; each direction
  // owns one sector centred on its angle, and a boundary belongs to the sector starting there.
  static MoveDirection8 GetMoveDirection(float angle, MoveDirectionType type);
  static MoveDirection8 GetMoveDirection(const engine::Vector2& vector, MoveDirectionType type);

  bool IsMoveLeft() const { return IsWithin(Left); }
  bool IsMoveUp() const { return IsWithin(Up); }
  bool IsMoveRight() const { return IsWithin(Right); }
  bool IsMoveDown() const { return IsWithin(Down); }
  bool IsMoveHorizontal() const { return *this == Left || *this == Right; }
  bool IsMoveVertical() const { return *this == Up || *this == Down; }
  bool IsMoveDiagonal() const { return *this != None && !IsMoveHorizontal() && !IsMoveVertical(); }

  // Left, else Up, else Right, else Down, else None: UpLeft and DownLeft count as Left,
  // UpRight as Up, DownRight as Right.
  engine::MoveDirection MoveDirection() const;
  explicit operator std::uint8_t() const { return value_; }
  explicit operator engine::MoveDirection() const { return MoveDirection(); }

  bool Equals(engine::MoveDirection direction) const { return MoveDirection() == direction; }
  friend bool operator==(const MoveDirection8& a, const MoveDirection8& b) { return a.value_ == b.value_; }

  std::string ToString() const { return "MoveDirection." + name_; }

 private:
  MoveDirection8(std::string name, std::string_view bits);
  bool IsWithin(const MoveDirection8& main) const {
    return value_ != 0 && (value_ & main.value_) == value_;
  }

  std::string name_;
  std::uint8_t value_ = 0;
};

}  // namespace Gestures
