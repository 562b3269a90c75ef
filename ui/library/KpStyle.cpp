#include "ui/library/KpStyle.h"

#include <cctype>

namespace Kp::detail {

namespace {
bool ReadsIgnore(const std::string& value) {
  size_t begin = 0;
  size_t end = value.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(value[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(value[end - 1]))) --end;
  static constexpr char kIgnore[] = "IGNORE";
  if (end - begin != sizeof(kIgnore) - 1) return false;
  for (size_t i = 0; i < end - begin; ++i)
    if (std::toupper(static_cast<unsigned char>(value[begin + i])) != kIgnore[i]) return false;
  return true;
}
}  // namespace

void ApplyImageLook(engine::Image& image, engine::Sprite* sprite, const engine::Color& color) {
  image.SetSprite(sprite);
  image.SetColor(color);
}

void ApplyTextLook(engine::Text& text, const std::string& value, const engine::Color& color) {
  if (!ReadsIgnore(value)) text.SetText(value);
  text.SetColor(color);
}

}  // namespace Kp::detail
