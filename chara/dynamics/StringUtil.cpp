/*
 * Matches texts against wildcard patterns by first decoding both into lower-cased code points, so
 * that `?` takes one character rather than one byte. The two list searches run the single-text
 * match on the entries in list order: one stops at the first hit, the other collects the hits.
 */
#include "chara/dynamics/StringUtil.h"

#include <utf8proc.h>

namespace Corvel {
namespace {

// Case-folded characters; a byte outside any valid sequence stands for itself, apart from
// every character.
std::u32string Folded(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    utf8proc_int32_t codepoint;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at);
    const utf8proc_ssize_t length = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - at), &codepoint);
    if (length <= 0) {
      // Unicode ends at 0x10FFFF, so a stray byte 0xFF becomes 0x1100FF and can equal only the
      // same stray byte.
      out.push_back(0x110000 + static_cast<unsigned char>(text[at]));
      ++at;
      continue;
    }
    out.push_back(static_cast<char32_t>(utf8proc_tolower(codepoint)));
    at += static_cast<std::size_t>(length);
  }
  return out;
}

}  // namespace

bool StringUtil::GlobMatch(std::string_view stringToCheck, std::string_view pattern) {
  const std::u32string text = Folded(stringToCheck);
  const std::u32string glob = Folded(pattern);
  // Greedy with one back-track point per star: at most text times pattern steps.
  std::size_t t = 0, p = 0, starP = std::u32string::npos, starT = 0;
  while (t < text.size()) {
    // Tested before equality, so a star in the pattern stays a wildcard even where the text holds
    // a star too.
    if (p < glob.size() && glob[p] == U'*') {
      starP = p++;
      starT = t;
    } else if (p < glob.size() && (glob[p] == U'?' || glob[p] == text[t])) {
      ++p;
      ++t;
    } else if (starP != std::u32string::npos) {
      // The last star swallows one more character and the rest of the pattern is retried: for
      // "aab" and "*ab" the second a fails against b, then matching resumes at t = 1 and succeeds.
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < glob.size() && glob[p] == U'*') ++p;
  // Only stars may be left over once the text is used up, so an empty pattern matches just the
  // empty text.
  return p == glob.size();
}

std::optional<std::string> StringUtil::GlobFind(const std::vector<std::string>& stringsToCheck,
                                                std::string_view pattern) {
  for (const std::string& s : stringsToCheck)
    if (GlobMatch(s, pattern)) return s;
  return std::nullopt;
}

std::vector<std::string> StringUtil::GlobFindAll(const std::vector<std::string>& stringsToCheck,
                                                 std::string_view pattern) {
  std::vector<std::string> found;
  for (const std::string& s : stringsToCheck)
    if (GlobMatch(s, pattern)) found.push_back(s);
  return found;
}

}  // namespace Corvel
