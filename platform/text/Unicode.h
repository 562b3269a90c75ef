#pragma once
// The Unicode services the client counts and filters text with (utf8proc underneath). Texts
// are UTF-8; counts are in UTF-16 code units, as the game's rules state them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

bool IsValidUtf8(std::string_view text);

// UTF-16 code units of the text: two for a code point above U+FFFF, one for any other, and one
// for each byte that is not part of a valid sequence.
std::size_t Utf16Length(std::string_view text);

// The longest head of the text that is at most `limit` UTF-16 units long (counted as
// Utf16Length counts) and ends on a code-point boundary, so a pair is never split.
std::string_view CutToUtf16Length(std::string_view text, std::size_t limit);

// Normalization form C; nothing for a text that is not valid UTF-8.
std::optional<std::string> NormalizeNfc(std::string_view text);

// The text elements in order: each a character with the combining marks (Mn, Mc, Me) that
// follow it. A mark with no character before it stands alone, and so does every byte that is
// not part of a valid sequence.
std::vector<std::string_view> TextElements(std::string_view text);

}  // namespace platform::text
