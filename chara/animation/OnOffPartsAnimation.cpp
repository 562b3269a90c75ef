#include "chara/animation/OnOffPartsAnimation.h"

#include "chara/dynamics/CollectionUtil.h"

namespace Corvel {

int OnOffPartsAnimation::ChannelIndex(std::string_view channelName) const {
  auto it = channelMap.find(std::string(channelName));
  return it == channelMap.end() ? -1 : it->second;
}

int OnOffPartsAnimation::GetValueAtTime(std::string_view channelName, float time) const {
  return GetValueAtFrame(ChannelIndex(channelName), RoundTimeToFrame(time));
}

int OnOffPartsAnimation::GetValueAtTime(int channel, float time) const {
  return GetValueAtFrame(channel, RoundTimeToFrame(time));
}

int OnOffPartsAnimation::GetValueAtFrame(std::string_view channelName, int frame) const {
  return GetValueAtFrame(ChannelIndex(channelName), frame);
}

int OnOffPartsAnimation::GetValueAtFrame(int channel, int frame) const {
  if (channel < 0 || static_cast<size_t>(channel) >= animationChannels.size()) return -1;
  return animationChannels[static_cast<size_t>(channel)].GetValueAtFrame(frame, frameCount, wrapMode, -1);
}

void OnOffPartsAnimation::RecacheInternalData() { CollectionUtil::BuildItemToIndexDictionary(channelNames, channelMap); }

}  // namespace Corvel
