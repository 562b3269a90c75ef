/*
 * Supplies the untemplated half of the channel lookups and builds vector and rotation channels
 * from flat float arrays. Frame lookups wrap whole frames and return a key index, while time
 * lookups pass through WrappedFrame first and then search the same way.
 */
#include "chara/animation/AnimationChannel.h"

namespace Corvel {

int AnimationChannelBase::GetPrecedingKeyFrameIndex(std::span<const int> keyFrames, int frame, int totalFrameCount,
                                                     engine::WrapMode wrapMode) {
  // With 30 frames, frame 65 becomes 5. A negative frame stays negative, and the search then gives
  // index 0, as it does for no keys.
  if (wrapMode == engine::WrapMode::Loop && totalFrameCount > 0) frame %= totalFrameCount;
  return static_cast<int>(LastKeyAtOrBefore(keyFrames, frame));
}

std::optional<float> AnimationChannelBase::WrappedFrame(float time, int frameCount, float frameRate) {
  if (frameCount <= 0) return std::nullopt;
  // At 30 frames per second, 1.5 s over 30 frames gives 45, wrapped to 15. An infinite time makes
  // fmod return not-a-number, which becomes 0 below.
  const float x = std::fmod(time * frameRate, static_cast<float>(frameCount));
  return std::isnan(x) ? 0.0F : x;
}

std::optional<AnimationChannelVector3> AnimationChannelVector3::CreateFrom(const std::vector<int>* indices,
                                                                           const std::vector<float>* values) {
  if (!indices || !values || values->size() < 3 * indices->size()) return std::nullopt;
  AnimationChannelVector3 channel;
  channel.keyFrames = *indices;
  channel.keyValues.reserve(indices->size());
  for (size_t i = 0; i < indices->size(); ++i)
    channel.keyValues.emplace_back((*values)[3 * i], (*values)[3 * i + 1], (*values)[3 * i + 2]);
  return channel;
}

std::optional<AnimationChannelQuaternion> AnimationChannelQuaternion::CreateFrom(const std::vector<int>* indices,
                                                                                 const std::vector<float>* values) {
  if (!indices || !values || values->size() < 6 * indices->size()) return std::nullopt;
  AnimationChannelQuaternion channel;
  channel.keyFrames = *indices;
  channel.keyValues.reserve(indices->size());
  for (size_t i = 0; i < indices->size(); ++i) {
    const float* v = values->data() + 6 * i;
    // Key 1 reads floats 6 to 11, the look direction first.
    channel.keyValues.push_back(engine::Quaternion::LookRotation({v[0], v[1], v[2]}, {v[3], v[4], v[5]}));
  }
  return channel;
}

}  // namespace Corvel
