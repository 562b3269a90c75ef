/*
 * Validates, measures, cuts, normalizes and splits UTF-8 text. Apart from normalization, which
 * utf8proc does in one call, the functions walk the text with Next and differ in what they do with
 * a length of 0: validation fails, while the others treat that byte as a unit of its own and
 * continue. Cutting and splitting return views into the caller's text, so that text must outlive
 * the results.
 */
#include "platform/text/Unicode.h"

#include <utf8proc.h>

#include <cstdlib>

namespace platform::text {
namespace {

// Length of the valid sequence at `at` and its code point, or 0 when the byte there starts none.
std::size_t Next(std::string_view text, std::size_t at, utf8proc_int32_t& codepoint) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at);
  // Errors come back from utf8proc as negative lengths and become 0, so callers need one test
  // before they use the code point.
  const utf8proc_ssize_t length = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - at), &codepoint);
  return length > 0 ? static_cast<std::size_t>(length) : 0;
}

bool IsMark(utf8proc_int32_t codepoint) {
  const utf8proc_category_t category = utf8proc_category(codepoint);
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  utf8proc_int32_t codepoint;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Next(text, at, codepoint);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  utf8proc_int32_t codepoint;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Next(text, at, codepoint);
    if (length == 0) {
      ++units;
      ++at;
      continue;
    }
    // "a", U+1F600 and a stray FF count 1 + 2 + 1 = 4 units.
    units += codepoint > 0xFFFF ? 2 : 1;
    at += length;
  }
  return units;
}

std::string_view CutToUtf16Length(std::string_view text, std::size_t limit) {
  std::size_t units = 0;
  utf8proc_int32_t codepoint;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = Next(text, at, codepoint);
    const std::size_t width = length != 0 && codepoint > 0xFFFF ? 2 : 1;
    if (length == 0) length = 1;
    // Stops before the character that would pass the limit: with limit 2, "a" followed by U+1F600
    // would need 3 units, so just "a" is returned.
    if (units + width > limit) return text.substr(0, at);
    units += width;
    at += length;
  }
  return text;
}

std::optional<std::string> NormalizeNfc(std::string_view text) {
  if (text.empty()) return std::string();
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                   &mapped, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  // A negative length is an error code, such as for malformed UTF-8. Freeing is harmless even if
  // nothing was allocated.
  if (length < 0) {
    std::free(mapped);
    return std::nullopt;
  }
  // The buffer belongs to this function, so it is copied and then freed. Passing the length keeps
  // embedded zero bytes.
  std::string result(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
  std::free(mapped);
  return result;
}

std::vector<std::string_view> TextElements(std::string_view text) {
  std::vector<std::string_view> elements;
  utf8proc_int32_t codepoint;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const std::size_t length = Next(text, at, codepoint);
    if (length == 0) {
      elements.push_back(text.substr(at, 1));
      ++at;
      continue;
    }
    at += length;
    // The first code point is taken whatever its category, then marks are added: "e" with U+0301
    // is one element of three bytes. A malformed byte ends the element and is left for the next
    // round, so the elements joined together give back the whole text.
    while (at < text.size()) {
      utf8proc_int32_t mark;
      const std::size_t markLength = Next(text, at, mark);
      if (markLength == 0 || !IsMark(mark)) break;
      at += markLength;
    }
    elements.push_back(text.substr(start, at - start));
  }
  return elements;
}

}  // namespace platform::text
