/*
 * Turns text into records of trimmed string items and converts single items to typed values on
 * request. A file or a whole text is first cut into lines, and both routes end in
 * ParseTextRecordsFromLines, which drops comment lines and splits the others. The getters check
 * the index against the item list, then hand numbers to the TryParse functions, which check the
 * form by hand before any value is stored. A failed numeric read returns false and leaves the
 * caller's value alone, so a default can be set beforehand.
 */
#include "chara/dynamics/TextRecordParsing.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "chara/dynamics/FileUtil.h"
#include "platform/text/TextOps.h"

namespace Corvel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The blanks int.Parse and float.Parse allow around a number.
std::string_view TrimNumberBlanks(std::string_view text) {
  // The range from tab to carriage return covers codes 9 to 13, so line feed, vertical tab and
  // form feed count as blanks too.
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Each separator character cuts on its own and empty pieces stay, so item indices keep their
// column: "a,,b," split at "," gives "a", "", "b" and "". An empty line gives one empty item, not
// none.
std::vector<std::string> SplitKeepingEmpty(std::string_view line, std::string_view separators) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    // The loop runs one step past the end to flush the last piece; the size test must come first,
    // because line[i] is not a character of the line there.
    if (i == line.size() || separators.find(line[i]) != std::string_view::npos) {
      pieces.emplace_back(platform::text::Trim(line.substr(start, i - start)));
      start = i + 1;
    }
  }
  return pieces;
}

}  // namespace

std::vector<TextRecordParsing::Record> TextRecordParsing::ParseTextRecordsFromFile(const std::string& sourcePath,
                                                                                   std::string_view entrySeparators,
                                                                                   std::string_view commentPrefix) {
  if (!FileUtil::FileExists(sourcePath)) return {};
  return ParseTextRecordsFromLines(FileUtil::ReadAllLines(sourcePath, platform::text::TextEncoding::Utf8),
                                   entrySeparators, commentPrefix);
}

std::vector<TextRecordParsing::Record> TextRecordParsing::ParseTextRecordsFromText(std::string_view sourceText,
                                                                                   std::string_view entrySeparators,
                                                                                   std::string_view commentPrefix) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= sourceText.size(); ++i) {
    // The end of the text closes a line as well, so a text that ends in a line feed yields one
    // more, empty line.
    if (i == sourceText.size() || sourceText[i] == '\n' || sourceText[i] == '\r') {
      lines.emplace_back(sourceText.substr(start, i - start));
      start = i + 1;
    }
  }
  return ParseTextRecordsFromLines(lines, entrySeparators, commentPrefix);
}

std::vector<TextRecordParsing::Record> TextRecordParsing::ParseTextRecordsFromLines(
    const std::vector<std::string>& sourceLines, std::string_view entrySeparators, std::string_view commentPrefix) {
  std::vector<Record> records;
  records.reserve(sourceLines.size());
  for (const std::string& line : sourceLines) {
    const std::string_view trimmed = platform::text::Trim(line);
    if (LineIsCommentedOut(trimmed, commentPrefix)) continue;
    // Blank lines are not skipped: each becomes a record whose Count() is 1, so a record's index
    // shifts only through comment lines.
    records.emplace_back(SplitKeepingEmpty(trimmed, entrySeparators));
  }
  return records;
}

bool TextRecordParsing::LineIsCommentedOut(std::string_view trimmedLine, std::string_view commentPrefix) {
  // Each text starts with the empty prefix, so without the first test an empty prefix would drop
  // all lines; with it, comments are simply switched off.
  return !commentPrefix.empty() && trimmedLine.starts_with(commentPrefix);
}

std::string TextRecordParsing::GetString(const std::vector<std::string>& items, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return {};
  return items[static_cast<std::size_t>(index)];
}

bool TextRecordParsing::GetBool(const std::vector<std::string>& items, int index) {
  const std::string value = platform::text::ToLowerInvariant(platform::text::Trim(GetString(items, index)));
  // Whatever is not listed here counts as true, "no" and "00" included.
  return !(value.empty() || value == "0" || value == "false");
}

bool TextRecordParsing::GetInt(const std::vector<std::string>& items, int index, std::int32_t& value) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return false;
  return TryParseInt(items[static_cast<std::size_t>(index)], value);
}

bool TextRecordParsing::GetFloat(const std::vector<std::string>& items, int index, float& value) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return false;
  return TryParseFloat(items[static_cast<std::size_t>(index)], value);
}

bool TextRecordParsing::GetVector3(const std::vector<std::string>& items, int startIndex, engine::Vector3& value) {
  // The sum is taken in std::size_t, so a startIndex near the int limit does not overflow. With 5
  // items the last start accepted is 2.
  if (startIndex < 0 || static_cast<std::size_t>(startIndex) + 2 >= items.size()) return false;
  // Read into locals first, so that a bad y or z cannot leave the caller's vector half written.
  float x, y, z;
  if (!GetFloat(items, startIndex, x) || !GetFloat(items, startIndex + 1, y) || !GetFloat(items, startIndex + 2, z))
    return false;
  value = engine::Vector3(x, y, z);
  return true;
}

bool TextRecordParsing::TryParseInt(std::string_view text, std::int32_t& value) {
  text = TrimNumberBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Blank text and a lone sign both end here; without this test they would be read as 0.
  if (text.empty()) return false;
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    magnitude = magnitude * 10 + (c - '0');
    // Exactly 2^31 is let through because -2147483648 needs that magnitude. Testing after each
    // digit also keeps a very long number from overflowing the 64-bit sum.
    if (magnitude > std::int64_t{1} << 31) return false;
  }
  const std::int64_t result = negative ? -magnitude : magnitude;
  // Only the positive side can still be out of range: "2147483648" fails here while "-2147483648"
  // passes.
  if (result > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(result);
  return true;
}

bool TextRecordParsing::TryParseFloat(std::string_view text, float& value) {
  text = TrimNumberBlanks(text);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Counts digits on both sides of the point, so "5." and ".5" are accepted but "." is not.
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    // An exponent mark needs at least one digit after it: "1e" and "1e+" fail.
    if (exponentDigits == 0) return false;
  }
  // Anything left over rejects the whole text, such as the suffix in "1.5f" or a blank between
  // digits.
  if (i != text.size()) return false;
  // strtof reads the same form (the C locale is never changed); the checks above keep out
  // what it would read beyond the rules (hexadecimal, infinity, NaN).
  const std::string copy(text);
  errno = 0;
  const float parsed = std::strtof(copy.c_str(), nullptr);
  // A number too large for a float, such as "1e39", comes back from strtof as infinity and fails;
  // one too small is accepted as zero or a tiny value.
  if (std::isinf(parsed)) return false;
  value = parsed;
  return true;
}

}  // namespace Corvel
