/*
 * Parses floats and booleans strictly, returning nullopt for bad text so that ChangeType can fall
 * back to its default.
 */
#include "battle/skill/ChangeType.h"

#include <cctype>
#include <cmath>

namespace Battle::Skill::detail {

std::optional<float> ParseFloat(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Group separators may stand among the integer digits only.
  std::string digits;
  bool seenPoint = false;
  for (char c : text) {
    // An exponent ends the integer digits just as a point does. "1,234.5" gives 1234.5, while ",5"
    // and "1.5,0" are refused; group sizes are not checked, so "1,2" reads as 12.
    if (c == '.' || c == 'e' || c == 'E') seenPoint = true;
    if (c == ',') {
      if (seenPoint || digits.empty()) return std::nullopt;
      continue;
    }
    digits.push_back(c);
  }
  // The sign is already gone, so this stops a second one, as in "--5", and words such as "inf"
  // that from_chars would accept.
  if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.'))
    return std::nullopt;
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
  if (end != digits.data() + digits.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) return std::nullopt;
  if (ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  auto equals = [text](std::string_view word) {
    if (text.size() != word.size()) return false;
    // Only the text is lowered, so the word passed in must be lowercase.
    for (size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  return std::nullopt;
}

}  // namespace Battle::Skill::detail
