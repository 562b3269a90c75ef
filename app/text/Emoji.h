#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Filters text the player types (names, comments, deck names) down to the characters the
// master data allows: whitelisted, not blacklisted, one UTF-16 unit after composition, and one
// to three UTF-8 bytes. Characters are judged by their packed UTF-8 value (the bytes of one
// character, first byte most significant: "A" 0x41, U+00E9 0xC3A9, U+3042 0xE38182).
class Emoji {
 public:
  // Whether Remove would drop anything; false for an absent or empty text.
  static bool IsIncluded(std::optional<std::string_view> str);
  // The text without the dropped characters; an absent or empty text comes back as it is.
  static std::optional<std::string> Remove(std::optional<std::string_view> str);
  // The code point of a UTF-16 surrogate pair.
  static std::uint32_t GetCodePoint(std::uint32_t high, std::uint32_t low) {
    return 0x10000 + ((high - 0xD800) * 1024) + (low - 0xDC00);
  }
  static bool IsEmoji(std::uint32_t code) { return code == 0x2600; }

  // The packed value of a character's UTF-8 bytes.
  static std::uint32_t Pack(std::string_view utf8);
};

}  // namespace app
