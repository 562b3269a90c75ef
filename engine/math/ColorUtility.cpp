/*
 * Converts between HTML colour text and Color values, passing through 8-bit Color32 channels in
 * both directions. Text starting with '#' goes to a hex parser, and other text to a
 * case-insensitive search of a fixed name table. Both produce an optional colour, and the caller's
 * Color is written only once that optional holds a value. Formatting narrows to Color32 first,
 * then writes two hex digits per byte.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  Color32 value;
};

// Searched from the front, first match wins. Names may share a value, as cyan and aqua do. "green"
// is the half-strength 0x80, while full green is "lime".
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {0xFF, 0x00, 0x00, 0xFF}},       {"cyan", {0x00, 0xFF, 0xFF, 0xFF}},
    {"blue", {0x00, 0x00, 0xFF, 0xFF}},      {"darkblue", {0x00, 0x00, 0xA0, 0xFF}},
    {"lightblue", {0xAD, 0xD8, 0xE6, 0xFF}}, {"purple", {0x80, 0x00, 0x80, 0xFF}},
    {"yellow", {0xFF, 0xFF, 0x00, 0xFF}},    {"lime", {0x00, 0xFF, 0x00, 0xFF}},
    {"fuchsia", {0xFF, 0x00, 0xFF, 0xFF}},   {"white", {0xFF, 0xFF, 0xFF, 0xFF}},
    {"silver", {0xC0, 0xC0, 0xC0, 0xFF}},    {"grey", {0x80, 0x80, 0x80, 0xFF}},
    {"black", {0x00, 0x00, 0x00, 0xFF}},     {"orange", {0xFF, 0xA5, 0x00, 0xFF}},
    {"brown", {0xA5, 0x2A, 0x2A, 0xFF}},     {"maroon", {0x80, 0x00, 0x00, 0xFF}},
    {"green", {0x00, 0x80, 0x00, 0xFF}},     {"olive", {0x80, 0x80, 0x00, 0xFF}},
    {"navy", {0x00, 0x00, 0x80, 0xFF}},      {"teal", {0x00, 0x80, 0x80, 0xFF}},
    {"aqua", {0x00, 0xFF, 0xFF, 0xFF}},      {"magenta", {0xFF, 0x00, 0xFF, 0xFF}},
}};

// An empty result marks a non-hex character, since 0 is a valid digit value.
std::optional<uint8_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

// Folds ASCII letters by arithmetic, so the outcome does not depend on the locale.
char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
  }
  return true;
}

// Requires at most 8 digits: the loop fills the 8-entry buffer before the switch looks at the
// length, so the caller must reject longer input first. An empty string falls through to the
// default case and fails.
std::optional<Color32> ParseHex(std::string_view digits) {
  uint8_t nibbles[8];
  for (size_t i = 0; i < digits.size(); ++i) {
    std::optional<uint8_t> d = HexDigit(digits[i]);
    if (!d) return std::nullopt;
    nibbles[i] = *d;
  }
  // Alpha starts opaque and stays so for the 3 and 6 digit forms, which do not reach the fourth
  // channel.
  uint8_t channels[4] = {0, 0, 0, 0xFF};
  switch (digits.size()) {
    case 3:
    case 4:
      // One digit per channel: "F" means "FF".
      for (size_t i = 0; i < digits.size(); ++i)
        channels[i] = static_cast<uint8_t>(nibbles[i] * 17);
      break;
    case 6:
    case 8:
      for (size_t i = 0; i < digits.size() / 2; ++i) {
        // High digit first: "A5" gives 10 * 16 + 5 = 165.
        channels[i] = static_cast<uint8_t>(nibbles[2 * i] * 16 + nibbles[2 * i + 1]);
      }
      break;
    default: return std::nullopt;
  }
  return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::string HexBytes(std::initializer_list<uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (uint8_t byte : bytes) {
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 0x0F]);
  }
  return out;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view htmlString, Color& color) {
  std::optional<Color32> parsed;
  if (!htmlString.empty() && htmlString.front() == '#') {
    std::string_view digits = htmlString.substr(1);
    if (digits.size() > 8) return false;
    parsed = ParseHex(digits);
  } else {
    for (const NamedColor& named : kNamedColors) {
      if (EqualsIgnoreCase(htmlString, named.name)) {
        parsed = named.value;
        break;
      }
    }
  }
  // Also reached by an empty string, which matches no name because the lengths differ.
  if (!parsed) return false;
  color = Color(*parsed);
  return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
  Color32 c(color);
  return HexBytes({c.r, c.g, c.b});
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
  Color32 c(color);
  return HexBytes({c.r, c.g, c.b, c.a});
}

}  // namespace engine
