/*
 * Reads the older text formats in two separate ways. AnimData cuts a container into three texts by
 * their stored lengths, while LegacyAnimationLoading splits a text into tokens, checks its header
 * and reads counted key lists by moving a shared index. The lines and tokens are views into the
 * caller's text, so that text must outlive them; AnimData copies what it keeps.
 */
#include "chara/animation/LegacyAnimationLoading.h"

#include "chara/dynamics/TextRecordParsing.h"
#include "platform/text/Unicode.h"

namespace Corvel {
namespace {

// The first `count` non-empty lines, cut at CR and LF.
std::vector<std::string_view> FirstLines(std::string_view text, std::size_t count) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (lines.size() < count && start <= text.size()) {
    // With no further line break, the line ends at the end of the text. The empty piece between CR
    // and LF is skipped, so both line ending styles give the same lines.
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The head of `text` that is `units` UTF-16 units long; none when the text is shorter or the
// head would end inside a surrogate pair.
std::optional<std::string_view> Utf16Head(std::string_view text, std::int32_t units) {
  if (units < 0) return std::nullopt;
  const std::string_view head = platform::text::CutToUtf16Length(text, static_cast<std::size_t>(units));
  // The cut can come out short, either because the text ends or because the limit falls inside a
  // pair: asking for 1 unit of a character that takes 2 cannot match, so the result is none.
  if (platform::text::Utf16Length(head) != static_cast<std::size_t>(units)) return std::nullopt;
  return head;
}

}  // namespace

// Example: lengths 3, 0 and 2 followed by "@abcxy" give the morph text "abc", an empty visibility
// text and the camera text "xy". Text after the third section is ignored.
bool AnimData::SplitAnimData(std::string_view text, AnimDataError* error) {
  const std::vector<std::string_view> lines = FirstLines(text, 4);
  if (lines.size() < 4) return false;
  if (lines[0] != "QRV_AnimData 1") return false;
  std::int32_t lengths[3] = {};
  for (int i = 0; i < 3; ++i)
    if (!TextRecordParsing::TryParseInt(lines[static_cast<std::size_t>(i) + 1], lengths[i])) return false;
  // The sections begin right after the first '@'; a later one is ordinary section content.
  const std::size_t at = text.find('@');
  if (at == std::string_view::npos) return false;
  std::string_view rest = text.substr(at + 1);
  std::string_view parts[3];
  for (int i = 0; i < 3; ++i) {
    const std::optional<std::string_view> head = Utf16Head(rest, lengths[i]);
    if (!head) {
      ReportAnimDataError(error, AnimDataError::Kind::BadSectionLength,
                          "animation container section length " + std::to_string(lengths[i]) +
                              " is negative or runs past the text");
      return false;
    }
    parts[i] = *head;
    // Advances by the head's size in bytes, not by the stored length: "é" counts as one UTF-16
    // unit but takes two bytes in UTF-8.
    rest.remove_prefix(head->size());
  }
  // Members are assigned only once all three sections have been cut, which is what keeps the
  // earlier texts intact on failure.
  morphString.assign(parts[0]);
  visibleString.assign(parts[1]);
  cameraString.assign(parts[2]);
  return true;
}

void AnimData::Clear() {
  morphString.clear();
  visibleString.clear();
  cameraString.clear();
}

// "a", two spaces and "b" give "a", "" and "b". An empty text gives one empty token, and a
// trailing separator adds an empty one at the end.
std::vector<std::string_view> LegacyAnimationLoading::SplitTokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find_first_of(" \t\n", start);
    if (end == std::string_view::npos) {
      tokens.push_back(text.substr(start));
      return tokens;
    }
    tokens.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Parses into a local, so the caller's value is unchanged when the token is not a number.
bool LegacyAnimationLoading::TryParseInt(std::string_view token, int& value) {
  std::int32_t v = 0;
  if (!TextRecordParsing::TryParseInt(token, v)) return false;
  value = v;
  return true;
}

bool LegacyAnimationLoading::TryParseFloat(std::string_view token, float& value) {
  return TextRecordParsing::TryParseFloat(token, value);
}

bool LegacyAnimationLoading::ParseHeader(const std::vector<std::string_view>& entries, std::string_view headerName,
                                         int minVersion, int maxVersion, int& version, int& frameCount,
                                         float& length, float& frameRate) {
  version = -1;
  // More than four entries are fine: the tokens after the header are left for the key readers.
  if (entries.size() < static_cast<std::size_t>(HeaderEntryCount) || entries[0] != headerName) return false;
  int v = 0;
  int frames = 0;
  float rate = 0;
  if (!TryParseInt(entries[1], v) || v < minVersion || v > maxVersion) return false;
  if (!TryParseInt(entries[2], frames) || !TryParseFloat(entries[3], rate)) return false;
  // Written as a negated comparison so that NaN is refused along with zero, negative and tiny
  // rates, before the division below.
  if (!(rate >= 0.00001F)) return false;
  version = v;
  frameCount = frames;
  // Length in seconds: 60 frames at a rate of 30 give 2.
  length = static_cast<float>(frames) / rate;
  frameRate = rate;
  return true;
}

// Each key is a frame and x, y, z. The tokens 2, 0, 0, 1, 0, 15, 0, 2, 0 give (0, 1, 0) at frame 0
// and (0, 2, 0) at frame 15, and move the index on by 9. ReadKeyList calls the lambda only with
// four tokens left, so t[3] is in range. One key that fails to parse makes the whole list absent,
// even though the index has moved past it.
std::optional<std::vector<KeyFrame<engine::Vector3>>> LegacyAnimationLoading::ReadVectorKeyFrames(
    const std::vector<std::string_view>& entries, int& index) {
  return ReadKeyList<engine::Vector3>(entries, index, 4, [](const std::string_view* t, KeyFrame<engine::Vector3>& k) {
    return TryParseInt(t[0], k.frame) && TryParseFloat(t[1], k.value.x) && TryParseFloat(t[2], k.value.y) &&
           TryParseFloat(t[3], k.value.z);
  });
}

std::optional<std::vector<KeyFrame<float>>> LegacyAnimationLoading::ReadFloatKeyFrames(
    const std::vector<std::string_view>& entries, int& index) {
  return ReadKeyList<float>(entries, index, 2, [](const std::string_view* t, KeyFrame<float>& k) {
    return TryParseInt(t[0], k.frame) && TryParseFloat(t[1], k.value);
  });
}

// Two tokens per key, as for floats, but the value must parse as an integer too.
std::optional<std::vector<KeyFrame<int>>> LegacyAnimationLoading::ReadIntKeyFrames(
    const std::vector<std::string_view>& entries, int& index) {
  return ReadKeyList<int>(entries, index, 2, [](const std::string_view* t, KeyFrame<int>& k) {
    return TryParseInt(t[0], k.frame) && TryParseInt(t[1], k.value);
  });
}

}  // namespace Corvel
