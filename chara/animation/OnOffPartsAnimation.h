#pragma once
// Part visibility over an animation: per channel, the object name of a renderer and its keyed
// state (0 hidden, anything else shown).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chara/animation/AnimationBase.h"
#include "chara/animation/AnimationChannel.h"
#include "chara/animation/IOnOffPartsPlayer.h"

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

  // The base name of "prefix@name_P".
  static std::string GetFixedName(std::string_view name) { return AnimationBase::GetFixedName(name, "_P"); }
  void SetFixedName(std::string_view name) { SetName(GetFixedName(name)); }

 private:
  int ChannelIndex(std::string_view channelName) const;
};

}  // namespace Corvel
