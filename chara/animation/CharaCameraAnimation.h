#pragma once
// Keyed camera work of a character animation: world position, rotation, roll about the view
// axis and vertical field of view (27 degrees without keys).
#include <string>
#include <string_view>

#include "chara/animation/AnimationBase.h"
#include "chara/animation/AnimationChannel.h"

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

  static std::string GetFixedName(std::string_view name) { return std::string(name); }
  void SetFixedName(std::string_view name) { SetName(std::string(name)); }
};

}  // namespace Corvel
