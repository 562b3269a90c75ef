#pragma once
// Keyed camera work of a character animation: world position, rotation, roll about the view
// axis and vertical field of view (27 degrees without keys).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chara/animation/AnimDataError.h"
#include "chara/animation/AnimationBase.h"
#include "chara/animation/AnimationChannel.h"
#include "chara/animation/SerializedAnimationData.h"

namespace engine {
class Transform;
}

namespace Corvel {

class CharaCameraAnimation : public AnimationBase {
 public:
  static constexpr const char* kTypeName = "Corvel.CharaCameraAnimation";
  static constexpr float kDefaultFieldOfView = 27.0F;

  AnimationChannelVector3 positionChannel;
  AnimationChannelQuaternion rotationChannel;
  AnimationChannelFloat rollChannel;
  AnimationChannelFloat fieldOfViewChannel;

  // Only an animation with field-of-view keys places a camera.
  bool IsValid() const { return !fieldOfViewChannel.keyFrames.empty(); }

  engine::Vector3 GetPositionAtTime(float time) const {
    return positionChannel.GetInterpedValueAtTime(time, frameCount, frameRate, engine::Vector3::zero);
  }
  engine::Quaternion GetRotationAtTime(float time) const {
    return rotationChannel.GetInterpedValueAtTime(time, frameCount, frameRate, engine::Quaternion::identity);
  }
  float GetRollAtTime(float time) const { return rollChannel.GetInterpedValueAtTime(time, frameCount, frameRate, 0.0F); }
  float GetFieldOfViewAtTime(float time) const {
    return fieldOfViewChannel.GetInterpedValueAtTime(time, frameCount, frameRate, kDefaultFieldOfView);
  }

  // A rotation key of the legacy camera text: both directions normalised at construction.
  struct VectorPair {
    engine::Vector3 lookDir;
    engine::Vector3 upDir;
    VectorPair() = default;
    VectorPair(float lookX, float lookY, float lookZ, float upX, float upY, float upZ)
        : lookDir(engine::Vector3(lookX, lookY, lookZ).Normalized()), upDir(engine::Vector3(upX, upY, upZ).Normalized()) {}
    // Turns the transform to look along lookDir from where it stands, upDir up.
    void MakeLookAtTransform(engine::Transform& transform) const;
    // The rotation of an object at the origin looking at lookDir.
    engine::Quaternion LookRotation() const { return engine::Quaternion::LookRotation(lookDir, upDir); }
  };

  // A JSON document whose camera section loads, else the legacy text or container. An error
  // (see AnimDataError) gives false with `error` set.
  bool LoadFromString(std::string_view text, AnimDataError* error = nullptr);
  // On success the name becomes `assetName` as given.
  bool LoadFromTextAsset(std::string_view assetName, std::string_view text, AnimDataError* error = nullptr);
  static std::unique_ptr<CharaCameraAnimation> CreateFromString(std::string_view text, AnimDataError* error = nullptr);
  static std::unique_ptr<CharaCameraAnimation> CreateFromTextAsset(std::string_view assetName, std::string_view text,
                                                                   AnimDataError* error = nullptr);

  // False, the animation unchanged, for another section identifier or version. Arrays of the
  // wrong length leave their channel without keys and still load.
  bool LoadFromSerializedAnimation(const SerializedAnimationData& data);
  static std::vector<KeyFrame<engine::Vector3>> ReadPositionKeyFrames(const std::vector<int>& frames,
                                                                      const std::vector<float>& values);
  static std::vector<KeyFrame<engine::Quaternion>> ReadRotationKeyFrames(const std::vector<int>& frames,
                                                                         const std::vector<float>& values);
  template <class T>
  static std::vector<KeyFrame<T>> ReadKeyFrames(const std::vector<int>& frames, const std::vector<T>& values) {
    std::vector<KeyFrame<T>> keys;
    if (frames.size() != values.size()) return keys;
    keys.reserve(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) keys.push_back({frames[i], values[i]});
    return keys;
  }
  static std::vector<engine::Vector3> FloatToVector3List(const std::vector<float>& floats);

  // "QRV_CameraAnim 1 frames rate", then position, rotation and field-of-view key lists; the
  // roll channel is left as it is. A header that reads stays set when the keys then fail.
  bool LoadFromLegacyString(std::string_view text, AnimDataError* error = nullptr);
  bool ParseHeader(const std::vector<std::string_view>& entries, int& version);
  bool ParseKeyFrames(const std::vector<std::string_view>& entries);
  static std::optional<std::vector<KeyFrame<VectorPair>>> ReadVectorPairKeyFrames(
      const std::vector<std::string_view>& entries, int& index);

  static std::string GetFixedName(std::string_view name) { return std::string(name); }
  void SetFixedName(std::string_view name) { SetName(std::string(name)); }
};

}  // namespace Corvel
