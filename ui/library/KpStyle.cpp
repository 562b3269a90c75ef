#include "ui/library/KpStyle.h"

#include <cctype>
#include <utf8proc.h>

namespace Kp::detail {

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

namespace {
// The code point starting at `at` and its length in bytes; a stray byte reads as itself.
char32_t DecodeAt(const std::string& text, size_t at, size_t& length) {
  utf8proc_int32_t c = 0;
  utf8proc_ssize_t n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                        static_cast<utf8proc_ssize_t>(text.size() - at), &c);
  if (n <= 0) {
    length = 1;
    return static_cast<unsigned char>(text[at]);
  }
  length = static_cast<size_t>(n);
  return static_cast<char32_t>(c);
}

// The start of the code point that ends at `end` (exclusive).
size_t StartBefore(const std::string& text, size_t end) {
  size_t at = end - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 && end - at < 4) --at;
  return at;
}

bool ReadsIgnore(const std::string& value) {
  std::string trimmed = TrimWhiteSpace(value);
  static constexpr char kIgnore[] = "IGNORE";
  if (trimmed.size() != sizeof(kIgnore) - 1) return false;
  for (size_t i = 0; i < trimmed.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(trimmed[i])) != kIgnore[i]) return false;
  return true;
}
}  // namespace

std::string TrimWhiteSpace(const std::string& text) {
  size_t begin = 0;
  while (begin < text.size()) {
    size_t length = 0;
    if (!IsWhiteSpace(DecodeAt(text, begin, length))) break;
    begin += length;
  }
  size_t end = text.size();
  while (end > begin) {
    size_t start = StartBefore(text, end);
    size_t length = 0;
    char32_t c = DecodeAt(text, start, length);
    if (start + length != end || !IsWhiteSpace(c)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

void ApplyImageLook(engine::Image& image, engine::Sprite* sprite, const engine::Color& color) {
  image.SetSprite(sprite);
  image.SetColor(color);
}

void ApplyTextLook(engine::Text& text, const std::string& value, const engine::Color& color) {
  if (!ReadsIgnore(value)) text.SetText(value);
  text.SetColor(color);
}

}  // namespace Kp::detail
