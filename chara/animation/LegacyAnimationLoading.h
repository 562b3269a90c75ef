#pragma once
// The kit authoring tool's plain-text animations from before the JSON document: the container
// "QRV_AnimData 1" that packs a morph, a visibility and a camera text, and the shared header and
// key list readers of the token texts (visibility, camera). Every read stays inside its input:
// counts are checked against the tokens left before anything is kept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chara/animation/AnimDataError.h"
#include "chara/animation/AnimationChannel.h"
#include "engine/math/Vector3.h"

namespace Corvel {

// Layout: line 1 "QRV_AnimData 1"; lines 2 to 4 the lengths of the three texts in UTF-16 units;
// then "@" and the three texts back to back.
class AnimData {
 public:
  AnimData() = default;
  explicit AnimData(std::string_view text) { (void)SplitAnimData(text); }

  // False, keeping the earlier texts, for anything that is not a container. A negative length,
  // one past the end, or one ending inside a surrogate pair is also false, with the error set.
  bool SplitAnimData(std::string_view text, AnimDataError* error = nullptr);
  void Clear();

  const std::string& MorphString() const { return morphString; }
  const std::string& VisibleString() const { return visibleString; }
  const std::string& CameraString() const { return cameraString; }

 private:
  std::string morphString;
  std::string visibleString;
  std::string cameraString;
};

class LegacyAnimationLoading {
 public:
  static constexpr int HeaderEntryCount = 4;

  // Cut at every space, tab and line feed (not at carriage returns); two separators in a row
  // make an empty token.
  static std::vector<std::string_view> SplitTokens(std::string_view text);

  // Header name, version, frame count, frame rate. The version is -1 unless it succeeds; the
  // other outputs are set only on success.
  static bool ParseHeader(const std::vector<std::string_view>& entries, std::string_view headerName, int minVersion,
                          int maxVersion, int& version, int& frameCount, float& length, float& frameRate);

  // Each enters at the count token and leaves after the keys read; absent unless exactly that
  // many keys were taken. A key whose tokens do not all parse is consumed and counted but not kept.
  static std::optional<std::vector<KeyFrame<engine::Vector3>>> ReadVectorKeyFrames(
      const std::vector<std::string_view>& entries, int& index);
  static std::optional<std::vector<KeyFrame<float>>> ReadFloatKeyFrames(const std::vector<std::string_view>& entries,
                                                                        int& index);
  static std::optional<std::vector<KeyFrame<int>>> ReadIntKeyFrames(const std::vector<std::string_view>& entries,
                                                                    int& index);

  static bool TryParseInt(std::string_view token, int& value);
  static bool TryParseFloat(std::string_view token, float& value);

  // The count token at `index` with the keys it announces, each `keyTokens` long, read by
  // `readKey` (false for a key that does not parse).
  template <class T, class ReadKey>
  static std::optional<std::vector<KeyFrame<T>>> ReadKeyList(const std::vector<std::string_view>& entries, int& index,
                                                             int keyTokens, ReadKey readKey);
};

template <class T, class ReadKey>
std::optional<std::vector<KeyFrame<T>>> LegacyAnimationLoading::ReadKeyList(
    const std::vector<std::string_view>& entries, int& index, int keyTokens, ReadKey readKey) {
  const auto size = static_cast<std::int64_t>(entries.size());
  if (index < 0 || index >= size) return std::nullopt;
  int count = 0;
  if (!TryParseInt(entries[static_cast<std::size_t>(index)], count)) return std::nullopt;
  ++index;
  std::vector<KeyFrame<T>> keys;
  int taken = 0;
  while (taken < count && static_cast<std::int64_t>(index) + keyTokens <= size) {
    KeyFrame<T> key;
    if (readKey(entries.data() + index, key)) keys.push_back(key);
    index += keyTokens;
    ++taken;
  }
  if (count < 0 || taken != count || keys.size() != static_cast<std::size_t>(count)) return std::nullopt;
  return keys;
}

}  // namespace Corvel
