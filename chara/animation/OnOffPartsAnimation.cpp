/*
 * Turns part-visibility text or an already parsed JSON document into keyed integer channels, and
 * looks up a channel's state at a time or frame. Loading tries JSON first, then the legacy token
 * format. Both routes build channels and names in local vectors, move them into the animation
 * together and rebuild the name map last. Lookups by name go through that map to an index, lookups
 * by time are rounded to a frame, and they all end in one indexed lookup.
 */
#include "chara/animation/OnOffPartsAnimation.h"

#include "chara/animation/LegacyAnimationLoading.h"
#include "chara/dynamics/CollectionUtil.h"

namespace Corvel {

// The map is as fresh as the last RecacheInternalData call, so a change to channelNames needs
// another call before names resolve correctly. The -1 for an unknown name can be passed straight
// on, because GetValueAtFrame rejects negative channels.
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

bool OnOffPartsAnimation::LoadFromString(std::string_view text, AnimDataError* error) {
  return LoadJsonOrLegacy(*this, text, error,
                          [this](std::string_view legacy, AnimDataError* e) { return LoadFromLegacyAnimData(legacy, e); });
}

bool OnOffPartsAnimation::LoadFromTextAsset(std::string_view assetName, std::string_view text, AnimDataError* error) {
  // The name is set only after a successful load, so a failed one keeps the old name.
  if (!LoadFromString(text, error)) return false;
  SetFixedName(assetName);
  return true;
}

std::unique_ptr<OnOffPartsAnimation> OnOffPartsAnimation::CreateFromString(std::string_view text, AnimDataError* error) {
  auto animation = std::make_unique<OnOffPartsAnimation>();
  if (!animation->LoadFromString(text, error)) return nullptr;
  return animation;
}

std::unique_ptr<OnOffPartsAnimation> OnOffPartsAnimation::CreateFromTextAsset(std::string_view assetName,
                                                                              std::string_view text,
                                                                              AnimDataError* error) {
  auto animation = std::make_unique<OnOffPartsAnimation>();
  if (!animation->LoadFromTextAsset(assetName, text, error)) return nullptr;
  return animation;
}

bool OnOffPartsAnimation::LoadFromSerializedAnimation(const SerializedAnimationData& data) {
  using Section = SerializedAnimationData::SerializedVisibleAnimation;
  const Section& section = data.visibleAnimation;
  if (section.id != Section::Identifier || section.version < Section::MinSupportedVersion ||
      section.version > Section::MaxSupportedVersion)
    return false;
  std::vector<AnimationChannelInt> channels;
  std::vector<std::string> names;
  channels.reserve(section.values.size());
  names.reserve(section.values.size());
  for (const SerializedAnimationData::VisibleNamedValues& entry : section.values) {
    // Values lie flat as frame, state, frame, state: 0, 1, 10, 0 gives the keys (0, 1) and (10,
    // 0). Halving the size drops an odd last value.
    const std::size_t n = entry.values.size() / 2;
    std::vector<KeyFrame<int>> keys;
    keys.reserve(n);
    for (std::size_t j = 0; j < n; ++j) keys.push_back({entry.values[2 * j], entry.values[2 * j + 1]});
    channels.emplace_back(std::span<const KeyFrame<int>>(keys));
    names.push_back(entry.name);
  }
  animationChannels = std::move(channels);
  channelNames = std::move(names);
  SetFrameCountAndRate(section.length, section.frameRate);
  RecacheInternalData();
  return true;
}

bool OnOffPartsAnimation::LoadFromLegacyAnimData(std::string_view text, AnimDataError* error) {
  // Must stay alive until the keys are parsed, since body and the tokens are views rather than
  // copies.
  AnimData container;
  std::string_view body = text;
  AnimDataError splitError;
  // Three outcomes: a container supplies its visibility part, a split error with a message is
  // passed on and fails the load, and a failure without a message means the whole text is read as
  // bare legacy data.
  if (container.SplitAnimData(text, &splitError)) {
    body = container.VisibleString();
  } else if (!splitError.message.empty()) {
    if (error) *error = std::move(splitError);
    return false;
  }
  if (body.empty()) return false;
  const std::vector<std::string_view> entries = LegacyAnimationLoading::SplitTokens(body);
  int version = -1;
  if (!ParseHeader(entries, version)) return false;
  return ParseKeyFrames(entries);
}

bool OnOffPartsAnimation::ParseHeader(const std::vector<std::string_view>& entries, int& version) {
  // Writes frameCount, length and frameRate straight into the animation, unlike the channels,
  // which wait in locals until they have all parsed.
  return LegacyAnimationLoading::ParseHeader(entries, "QRV_VisibleAnim", 1, 1, version, frameCount, length, frameRate);
}

bool OnOffPartsAnimation::ParseKeyFrames(const std::vector<std::string_view>& entries) {
  std::vector<AnimationChannelInt> channels;
  std::vector<std::string> names;
  std::size_t index = LegacyAnimationLoading::HeaderEntryCount;
  // A channel needs at least a name and a count, so a single leftover token ends the loop and is
  // ignored.
  while (index + 2 <= entries.size()) {
    const std::string_view name = entries[index++];
    int count = 0;
    if (!LegacyAnimationLoading::TryParseInt(entries[index++], count) || count < 0) return false;
    // Checked against the tokens left before anything is kept.
    if (static_cast<std::size_t>(count) > (entries.size() - index) / 2) return false;
    std::vector<KeyFrame<int>> keys;
    // The check above bounds both this reserve and the reads at index + 1 below: with 4 tokens
    // left, a count of 2 passes and a count of 3 fails.
    keys.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
      KeyFrame<int> key;
      if (!LegacyAnimationLoading::TryParseInt(entries[index], key.frame) ||
          !LegacyAnimationLoading::TryParseInt(entries[index + 1], key.value))
        return false;
      index += 2;
      keys.push_back(key);
    }
    channels.emplace_back(std::span<const KeyFrame<int>>(keys));
    names.emplace_back(name);
  }
  // Nothing is stored before this point, so a bad token leaves the old channels, names and map in
  // place.
  animationChannels = std::move(channels);
  channelNames = std::move(names);
  RecacheInternalData();
  return true;
}

void OnOffPartsAnimation::RecacheInternalData() { CollectionUtil::BuildItemToIndexDictionary(channelNames, channelMap); }

}  // namespace Corvel
