/*
 * Reads text one word at a time, moving a byte position forward that the caller or the parser
 * object holds. The static readers do the scanning, and the member readers run them on sourceText
 * and textIndex. Block and header readers chain those calls and stop at the first word that does
 * not fit, leaving the position there, so a caller that wants to try another reading must save and
 * restore TextIndex itself.
 */
#include "chara/dynamics/CustomTextParser.h"

#include <algorithm>
#include <limits>

#include "chara/dynamics/TextRecordParsing.h"
#include "platform/text/TextOps.h"

namespace Corvel {
namespace {

// The position as an offset inside the text; a position set outside it is clamped.
std::size_t At(std::string_view text, std::int32_t position) {
  if (position < 0) return 0;
  return std::min(static_cast<std::size_t>(position), text.size());
}

// Texts above 2 GiB cannot be addressed by the position; reads stop there.
std::size_t Limit(std::string_view text) {
  return std::min(text.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
}

// Words such as ".5" or "+1" do not qualify, so the number readers give 0 for them without trying
// to parse.
bool StartsLikeNumber(std::string_view word) {
  return !word.empty() && ((word.front() >= '0' && word.front() <= '9') || word.front() == '-');
}

}  // namespace

void CustomTextParser::SetSource(std::string text) {
  sourceText = std::move(text);
  textIndex = 0;
}

void CustomTextParser::Clear() {
  sourceText.clear();
  textIndex = 0;
}

// Writes the clamped position back even when there is no white space to skip, so callers can index
// the text with it whenever this returns true.
bool CustomTextParser::SkipWhitespace(std::string_view text, std::int32_t& position) {
  text = text.substr(0, Limit(text));
  std::size_t at = At(text, position);
  while (std::size_t length = platform::text::WhiteSpaceLengthAt(text, at)) at += length;
  position = static_cast<std::int32_t>(at);
  return at < text.size();
}

// Stops on the white space after the word without consuming it: "ab cd" read from 0 gives "ab" and
// leaves the position at 2.
std::string CustomTextParser::GetNextWord(std::string_view text, std::int32_t& position) {
  if (!SkipWhitespace(text, position)) return {};
  text = text.substr(0, Limit(text));
  const std::size_t start = At(text, position);
  std::size_t at = start;
  while (at < text.size() && platform::text::WhiteSpaceLengthAt(text, at) == 0) ++at;
  position = static_cast<std::int32_t>(at);
  return std::string(text.substr(start, at - start));
}

std::string CustomTextParser::GetNextQuotedWord(std::string_view text, std::int32_t& position) {
  if (!SkipWhitespace(text, position)) return {};
  text = text.substr(0, Limit(text));
  const std::size_t start = At(text, position);
  if (text[start] != '"') return GetNextWord(text, position);
  // For a text of "a b" in quotes, the closing quote is at 4, the result is the three characters
  // between the quotes, and the position becomes 5. Without a closing quote the position stops at
  // the end of the text instead of one past it.
  const std::size_t close = text.find('"', start + 1);
  const std::size_t end = close == std::string_view::npos ? text.size() : close;
  position = static_cast<std::int32_t>(close == std::string_view::npos ? end : end + 1);
  return std::string(text.substr(start + 1, end - start - 1));
}

std::optional<std::int32_t> CustomTextParser::GetNextInt(std::string_view text, std::int32_t& position) {
  const std::string word = GetNextWord(text, position);
  // The word is already consumed here, so a stray "}" reads as 0 and is gone for the next reader.
  // The end of the text also gives 0, not a failure.
  if (!StartsLikeNumber(word)) return 0;
  std::int32_t value = 0;
  if (!TextRecordParsing::TryParseInt(word, value)) return std::nullopt;
  return value;
}

std::optional<float> CustomTextParser::GetNextFloat(std::string_view text, std::int32_t& position) {
  const std::string word = GetNextWord(text, position);
  if (!StartsLikeNumber(word)) return 0.0f;
  float value = 0.0f;
  if (!TextRecordParsing::TryParseFloat(word, value)) return std::nullopt;
  return value;
}

std::optional<engine::Vector3> CustomTextParser::GetNextVector3() {
  const std::optional<float> x = GetNextFloat();
  if (!x) return std::nullopt;
  const std::optional<float> y = GetNextFloat();
  if (!y) return std::nullopt;
  const std::optional<float> z = GetNextFloat();
  if (!z) return std::nullopt;
  return engine::Vector3(*x, *y, *z);
}

// A brace has to stand as a word of its own; one that touches its neighbour, as in "{1", is not
// recognised.
bool CustomTextParser::SkipNextOpenBrace() { return GetNextWord() == "{"; }
bool CustomTextParser::SkipNextCloseBrace() { return GetNextWord() == "}"; }

bool CustomTextParser::ReadBlockCount(std::string_view inBlockName, std::int32_t& outCount) {
  outCount = 0;
  if (GetNextWord() != inBlockName) return false;
  const std::optional<std::int32_t> count = GetNextInt();
  if (!count) return false;
  if (!SkipNextOpenBrace()) return false;
  // Set last, so a block without its open brace still reports 0. A negative count passes through,
  // and the caller has to check it.
  outCount = *count;
  return true;
}

bool CustomTextParser::ReadBlockHeader(std::string_view inBlockName) {
  // The brace word is read only if the name matched, so a wrong name costs one word.
  return GetNextWord() == inBlockName && SkipNextOpenBrace();
}

bool CustomTextParser::ReadVectorList(std::string_view inBlockName,
                                      std::optional<std::vector<engine::Vector3>>& outVerts) {
  outVerts.reset();
  std::int32_t count = 0;
  if (!ReadBlockCount(inBlockName, count) || count < 0) return false;
  std::vector<engine::Vector3> verts;
  for (std::int32_t i = 0; i < count; ++i) {
    // A count beyond what the text holds would otherwise read zeros for ever.
    if (!SkipWhitespace()) return false;
    const std::optional<engine::Vector3> v = GetNextVector3();
    if (!v) return false;
    verts.push_back(*v);
  }
  // Catches a count that is too high: in "v 2 { 1 2 3 }" the second vector takes "}" as its x and
  // zeros for the rest, and no closing brace is left to find. A count that is too low fails as
  // well, on the extra number.
  if (!SkipNextCloseBrace()) return false;
  outVerts = std::move(verts);
  return true;
}

bool CustomTextParser::ReadAnimHeader(std::string_view /*inName*/, std::int32_t& outFrameCount, float& outFrameRate) {
  outFrameCount = 0;
  outFrameRate = 30.0f;
  if (GetNextWord() != "name") return false;
  // The animation's name is skipped, not compared with the name passed in.
  GetNextQuotedWord();
  if (GetNextWord() != "duration") return false;
  const std::optional<std::int32_t> frames = GetNextInt();
  if (!frames) return false;
  if (GetNextWord() != "frameRate") return false;
  const std::optional<float> rate = GetNextFloat();
  // Written as a negated >= so that NaN is refused along with zero, negative and tiny rates.
  if (!rate || !(*rate >= 0.001f)) return false;
  outFrameCount = *frames;
  outFrameRate = *rate;
  return true;
}

}  // namespace Corvel
