/*
 * Loads a camera animation from text into channels for position, rotation, roll and field of view.
 * The Create and LoadFromTextAsset methods all go through LoadFromString, which supplies
 * LoadFromLegacyString as the reader for the older token format, while LoadFromSerializedAnimation
 * takes the structured data. Both readers collect complete key-frame lists first and then build
 * the channels from them. Rotations are stored as pairs of direction vectors and turned into
 * quaternions while loading.
 */
#include "chara/animation/CharaCameraAnimation.h"

#include "chara/animation/LegacyAnimationLoading.h"
#include "engine/Transform.h"

namespace Corvel {

// LookAt takes a point, so the direction is added to the transform's own position.
void CharaCameraAnimation::VectorPair::MakeLookAtTransform(engine::Transform& transform) const {
  transform.LookAt(transform.Position() + lookDir, upDir);
}

bool CharaCameraAnimation::LoadFromString(std::string_view text, AnimDataError* error) {
  return LoadJsonOrLegacy(*this, text, error,
                          [this](std::string_view legacy, AnimDataError* e) { return LoadFromLegacyString(legacy, e); });
}

bool CharaCameraAnimation::LoadFromTextAsset(std::string_view assetName, std::string_view text, AnimDataError* error) {
  if (!LoadFromString(text, error)) return false;
  // Set after loading, so the asset name replaces a name taken from the data, and a failed load
  // does not apply it.
  SetName(std::string(assetName));
  return true;
}

std::unique_ptr<CharaCameraAnimation> CharaCameraAnimation::CreateFromString(std::string_view text,
                                                                             AnimDataError* error) {
  auto animation = std::make_unique<CharaCameraAnimation>();
  // A failed load may have filled some fields already; dropping the object keeps a half-loaded
  // animation from the caller.
  if (!animation->LoadFromString(text, error)) return nullptr;
  return animation;
}

std::unique_ptr<CharaCameraAnimation> CharaCameraAnimation::CreateFromTextAsset(std::string_view assetName,
                                                                                std::string_view text,
                                                                                AnimDataError* error) {
  auto animation = std::make_unique<CharaCameraAnimation>();
  if (!animation->LoadFromTextAsset(assetName, text, error)) return nullptr;
  return animation;
}

std::vector<engine::Vector3> CharaCameraAnimation::FloatToVector3List(const std::vector<float>& floats) {
  std::vector<engine::Vector3> vectors;
  vectors.reserve(floats.size() / 3);
  // A trailing incomplete triple is dropped: 7 floats give 2 vectors. Adding 3 to i, rather than
  // subtracting it from the unsigned size, keeps lists shorter than 3 from wrapping around.
  for (std::size_t i = 0; i + 3 <= floats.size(); i += 3) vectors.emplace_back(floats[i], floats[i + 1], floats[i + 2]);
  return vectors;
}

std::vector<KeyFrame<engine::Vector3>> CharaCameraAnimation::ReadPositionKeyFrames(const std::vector<int>& frames,
                                                                                   const std::vector<float>& values) {
  const std::vector<engine::Vector3> vectors = FloatToVector3List(values);
  // A count mismatch gives an empty list, not an error, so the load still succeeds, with no
  // position keys.
  if (frames.empty() || frames.size() != vectors.size()) return {};
  return ReadKeyFrames(frames, vectors);
}

std::vector<KeyFrame<engine::Quaternion>> CharaCameraAnimation::ReadRotationKeyFrames(const std::vector<int>& frames,
                                                                                      const std::vector<float>& values) {
  const std::vector<engine::Vector3> vectors = FloatToVector3List(values);
  std::vector<KeyFrame<engine::Quaternion>> keys;
  // Each frame owns two vectors, the look direction at 2i and the up direction at 2i + 1. Two
  // frames therefore need 4 vectors, or 12 floats, and frame entry 1 uses vectors 2 and 3.
  if (frames.empty() || 2 * frames.size() != vectors.size()) return keys;
  keys.reserve(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i)
    keys.push_back({frames[i], engine::Quaternion::LookRotation(vectors[2 * i].Normalized(),
                                                                vectors[2 * i + 1].Normalized())});
  return keys;
}

bool CharaCameraAnimation::LoadFromSerializedAnimation(const SerializedAnimationData& data) {
  using Section = SerializedAnimationData::SerializedCameraAnimation;
  const Section& section = data.cameraAnimation;
  // Checked before any member is written, so data of another kind or version leaves the animation
  // as it was.
  if (section.id != Section::Identifier || section.version < Section::MinSupportedVersion ||
      section.version > Section::MaxSupportedVersion)
    return false;
  SetName(section.name);
  frameCount = section.length;
  // The section's length counts frames, while the member holds seconds: 45 frames at a rate of 30
  // give 1.5, and the cast keeps the fraction.
  length = static_cast<float>(section.length) / section.frameRate;
  frameRate = section.frameRate;
  // Data without values still counts as loaded: name and timing are set, and the channels keep
  // what they held. When there are several entries, only the first is read.
  if (section.values.empty()) return true;
  const SerializedAnimationData::CameraFrameData& d = section.values.front().values;
  const auto positions = ReadPositionKeyFrames(d.positionFrames, d.position);
  const auto rotations = ReadRotationKeyFrames(d.rotationFrames, d.rotation);
  const auto rolls = ReadKeyFrames(d.rollFrames, d.roll);
  const auto fieldsOfView = ReadKeyFrames(d.fieldOfViewFrames, d.fieldOfView);
  positionChannel = AnimationChannelVector3(std::span<const KeyFrame<engine::Vector3>>(positions));
  rotationChannel = AnimationChannelQuaternion(std::span<const KeyFrame<engine::Quaternion>>(rotations));
  rollChannel = AnimationChannelFloat(std::span<const KeyFrame<float>>(rolls));
  fieldOfViewChannel = AnimationChannelFloat(std::span<const KeyFrame<float>>(fieldsOfView));
  return true;
}

bool CharaCameraAnimation::LoadFromLegacyString(std::string_view text, AnimDataError* error) {
  // Declared at function level because body and the tokens cut from it are views that may point
  // into its text until parsing ends.
  AnimData container;
  std::string_view body = text;
  AnimDataError splitError;
  // The split has three outcomes: success narrows the text to its camera part, failure without a
  // message means the whole text is parsed as it stands, and failure with a message ends the load
  // with that error.
  if (container.SplitAnimData(text, &splitError)) {
    body = container.CameraString();
  } else if (!splitError.message.empty()) {
    if (error) *error = std::move(splitError);
    return false;
  }
  const std::vector<std::string_view> entries = LegacyAnimationLoading::SplitTokens(body);
  int version = -1;
  // From here on a failure shows only in the return value; this method leaves error untouched.
  if (!ParseHeader(entries, version)) return false;
  return ParseKeyFrames(entries);
}

bool CharaCameraAnimation::ParseHeader(const std::vector<std::string_view>& entries, int& version) {
  // The members are passed as outputs, so the timing may already have changed when the key frames
  // fail to parse afterwards.
  return LegacyAnimationLoading::ParseHeader(entries, "QRV_CameraAnim", 1, 1, version, frameCount, length, frameRate);
}

bool CharaCameraAnimation::ParseKeyFrames(const std::vector<std::string_view>& entries) {
  // One cursor runs through all three lists, each reader going on where the last one stopped, so
  // the calls must keep the order of the text: positions, vector pairs, field of view.
  int index = LegacyAnimationLoading::HeaderEntryCount;
  const auto positions = LegacyAnimationLoading::ReadVectorKeyFrames(entries, index);
  if (!positions) return false;
  const auto pairs = ReadVectorPairKeyFrames(entries, index);
  if (!pairs) return false;
  const auto fieldsOfView = LegacyAnimationLoading::ReadFloatKeyFrames(entries, index);
  if (!fieldsOfView) return false;
  std::vector<KeyFrame<engine::Quaternion>> rotations;
  rotations.reserve(pairs->size());
  for (const KeyFrame<VectorPair>& pair : *pairs) rotations.push_back({pair.frame, pair.value.LookRotation()});
  // Assigned only once all three lists have been read, so a failure above leaves the channels
  // unchanged. This format supplies no roll, and rollChannel keeps its value.
  positionChannel = AnimationChannelVector3(std::span<const KeyFrame<engine::Vector3>>(*positions));
  rotationChannel = AnimationChannelQuaternion(std::span<const KeyFrame<engine::Quaternion>>(rotations));
  fieldOfViewChannel = AnimationChannelFloat(std::span<const KeyFrame<float>>(*fieldsOfView));
  return true;
}

std::optional<std::vector<KeyFrame<CharaCameraAnimation::VectorPair>>> CharaCameraAnimation::ReadVectorPairKeyFrames(
    const std::vector<std::string_view>& entries, int& index) {
  // A key takes 7 tokens, the frame and then six components: 10 0 0 1 0 1 0 is frame 10 with 0, 0,
  // 1, 0, 1, 0 passed to VectorPair in that order. A token that does not parse rejects the key.
  return LegacyAnimationLoading::ReadKeyList<VectorPair>(
      entries, index, 7, [](const std::string_view* t, KeyFrame<VectorPair>& k) {
        float v[6] = {};
        if (!LegacyAnimationLoading::TryParseInt(t[0], k.frame)) return false;
        for (int i = 0; i < 6; ++i)
          if (!LegacyAnimationLoading::TryParseFloat(t[i + 1], v[i])) return false;
        k.value = VectorPair(v[0], v[1], v[2], v[3], v[4], v[5]);
        return true;
      });
}

}  // namespace Corvel
