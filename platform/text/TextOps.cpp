/*
 * Trims and case-maps UTF-8 text without converting it to another form. Both jobs step through the
 * text with Next, which reports a malformed byte as length 0; trimming stops at such a byte, while
 * case mapping copies it and moves on by one. Trim works forwards from the start and then
 * backwards from the end, and both directions rely on WhiteSpaceLengthAt for the decision.
 */
#include "platform/text/TextOps.h"

#include <utf8proc.h>

namespace platform::text {
namespace {

// The code point at `at` and its length; 0 when the byte there starts no valid sequence.
std::size_t Next(std::string_view text, std::size_t at, utf8proc_int32_t& codepoint) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at);
  // utf8proc reports a malformed sequence as a negative length, folded into 0 here. The code point
  // is then meaningless, so callers test the length first.
  const utf8proc_ssize_t length = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - at), &codepoint);
  return length > 0 ? static_cast<std::size_t>(length) : 0;
}

// A white-space character that ends at `end`: its length, or 0.
std::size_t WhiteSpaceLengthBefore(std::string_view text, std::size_t end) {
  // Starts of sequences are at most four bytes back.
  for (std::size_t length = 1; length <= 4 && length <= end; ++length) {
    const unsigned char lead = static_cast<unsigned char>(text[end - length]);
    if ((lead & 0xC0) == 0x80) continue;
    // The character must end exactly at `end`. For E3 80 80 the lead is found at length 3 and 3 is
    // returned; for a blank followed by a stray 80, the blank's length 1 differs from 2, so the
    // result is 0.
    return WhiteSpaceLengthAt(text.substr(0, end), end - length) == length ? length : 0;
  }
  return 0;
}

template <class Map>
std::string MapCase(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    utf8proc_int32_t codepoint;
    const std::size_t length = Next(text, at, codepoint);
    if (length == 0) {
      out.push_back(text[at++]);
      continue;
    }
    utf8proc_uint8_t encoded[4];
    const utf8proc_ssize_t written = utf8proc_encode_char(map(codepoint), encoded);
    out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
    // Advances by the source length, which can differ from the bytes written: the three-byte
    // U+212A lowers to the one-byte "k".
    at += length;
  }
  return out;
}

}  // namespace

bool IsWhiteSpace(char32_t c) {
  if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0) return true;
  // No white space lies between A0 and 1680, so most letters leave here early.
  if (c < 0x1680) return false;
  return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::size_t WhiteSpaceLengthAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return IsWhiteSpace(lead) ? 1 : 0;
  utf8proc_int32_t codepoint;
  const std::size_t length = Next(text, at, codepoint);
  return length > 0 && IsWhiteSpace(static_cast<char32_t>(codepoint)) ? length : 0;
}

// The result is a view into the caller's text and lives no longer than it. Text made up of white
// space alone gives an empty view, because the backward loop stops at `begin`.
std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  while (std::size_t length = WhiteSpaceLengthAt(text, begin)) begin += length;
  std::size_t end = text.size();
  while (end > begin) {
    const std::size_t length = WhiteSpaceLengthBefore(text, end);
    if (length == 0) break;
    end -= length;
  }
  return text.substr(begin, end - begin);
}

std::string ToLowerInvariant(std::string_view text) { return MapCase(text, utf8proc_tolower); }
std::string ToUpperInvariant(std::string_view text) { return MapCase(text, utf8proc_toupper); }

}  // namespace platform::text
