#pragma once
// Part visibility over an animation: per channel, the object name of a renderer and its keyed
// state (0 hidden, anything else shown).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chara/animation/AnimDataError.h"
#include "chara/animation/AnimationBase.h"
#include "chara/animation/AnimationChannel.h"
#include "chara/animation/IOnOffPartsPlayer.h"
#include "chara/animation/SerializedAnimationData.h"

namespace Corvel {

class OnOffPartsAnimation : public AnimationBase, public IOnOffPartsAnimation {
 public:
  static constexpr const char* kTypeName = "Corvel.OnOffPartsAnimation";

  std::vector<AnimationChannelInt> animationChannels;
  std::vector<std::string> channelNames;
  // Not stored; RecacheInternalData builds it.
  std::unordered_map<std::string, std::int32_t> channelMap;

  const std::vector<std::string>& ChannelNames() const { return channelNames; }

  // -1 for an unknown name, a channel out of range or a channel without keys.
  int GetValueAtTime(std::string_view channelName, float time) const;
  int GetValueAtTime(int channel, float time) const;
  int GetValueAtFrame(std::string_view channelName, int frame) const;
  int GetValueAtFrame(int channel, int frame) const;

  // A later channel of the same name wins.
  void RecacheInternalData() override;

  // A JSON document whose visibility section loads, else the legacy text or container. An
  // error (see AnimDataError) gives false with `error` set.
  bool LoadFromString(std::string_view text, AnimDataError* error = nullptr);
  // On success the name becomes GetFixedName(assetName).
  bool LoadFromTextAsset(std::string_view assetName, std::string_view text, AnimDataError* error = nullptr);
  static std::unique_ptr<OnOffPartsAnimation> CreateFromString(std::string_view text, AnimDataError* error = nullptr);
  static std::unique_ptr<OnOffPartsAnimation> CreateFromTextAsset(std::string_view assetName, std::string_view text,
                                                                  AnimDataError* error = nullptr);

  // False, the animation unchanged, for another section identifier or version.
  bool LoadFromSerializedAnimation(const SerializedAnimationData& data);
  // "QRV_VisibleAnim 1 frames rate" then per channel: name, key count, frame and state pairs.
  // A header that reads stays set when the channels then fail.
  bool LoadFromLegacyAnimData(std::string_view text, AnimDataError* error = nullptr);
  bool ParseHeader(const std::vector<std::string_view>& entries, int& version);
  bool ParseKeyFrames(const std::vector<std::string_view>& entries);

  // The base name of "prefix@name_P".
  static std::string GetFixedName(std::string_view name) { return AnimationBase::GetFixedName(name, "_P"); }
  void SetFixedName(std::string_view name) { SetName(GetFixedName(name)); }

 private:
  int ChannelIndex(std::string_view channelName) const;
};

}  // namespace Corvel
