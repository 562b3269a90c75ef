#pragma once
#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/math/MathJson.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace BaseSystem::Utility {

// Keeps an object (typically a camera) aimed at an anchor point offset from a target, closing
// the gap to it smoothly: each late frame the smoothed point moves `velocityFactor` of the way
// per 1/60 s; optionally the object turns to it and stays `distance` behind it.
class TransformAnchor : public engine::Behaviour {
 public:
  struct PositionSetting {
    enum class AnchorMode { Off = 0, Move = 1 };
    AnchorMode anchorMode = AnchorMode::Off;
    float distance = 1;  // at least 0.01
    bool fitFirst = false;
    static const PositionSetting defaultSetting;
  };
  struct RotationSetting {
    enum class AnchorMode { Off = 0, LookAtYOnly = 1, LookAt = 2 };
    AnchorMode anchorMode = AnchorMode::Off;
    bool lookAtFirst = false;
    static const RotationSetting defaultSetting;
  };

  static constexpr float kMinDistance = 0.01F;

  engine::Transform* anchorTarget() const { return _anchorTarget.Get(); }
  const engine::Vector3& anchorOffset() const { return _anchorOffset; }
  void SetAnchorOffset(const engine::Vector3& v) { _anchorOffset = v; }
  float velocityFactor() const { return _velocityFactor; }
  void SetVelocityFactor(float v);
  float distance() const { return _positionSetting.distance; }
  void SetDistance(float v);
  const engine::Vector3& expectedAnchorPosition() const { return _expectedAnchorPosition; }
  const engine::Vector3& actualAnchorPosition() const { return _actualAnchorPosition; }
  PositionSetting& positionSetting() { return _positionSetting; }
  RotationSetting& rotationSetting() { return _rotationSetting; }

  // Stores the target; with `fitDistanceFromTarget` the distance becomes the current distance to
  // it; with `immediate` the smoothed point jumps to the expected one.
  void SetAnchorTarget(engine::Transform* anchorTarget, bool fitDistanceFromTarget = false, bool immediate = false);
  // Back to the world pose and anchor point recorded at wake-up.
  void ResetTransformOnAwake();

  static void DescribeFields(auto& f) {
    f.Field("_anchorTarget", &TransformAnchor::_anchorTarget);
    f.Field("_anchorOffset", &TransformAnchor::_anchorOffset);
    f.Field("_velocityFactor", &TransformAnchor::_velocityFactor);
    f.Field("_positionSetting", &TransformAnchor::_positionSetting);
    f.Field("_rotationSetting", &TransformAnchor::_rotationSetting);
  }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Vector3 ExpectedFromTarget() const;

  engine::Ref<engine::Transform> _anchorTarget;
  engine::Vector3 _anchorOffset;
  float _velocityFactor = 0.05F;
  PositionSetting _positionSetting = PositionSetting::defaultSetting;
  RotationSetting _rotationSetting = RotationSetting::defaultSetting;
  engine::Vector3 _positionOnAwake;
  engine::Quaternion _rotationOnAwake = engine::Quaternion::identity;
  engine::Vector3 _actualAnchorPositionOnAwake;
  engine::Vector3 _expectedAnchorPosition;
  engine::Vector3 _actualAnchorPosition;
};

// JSON: {"anchorMode": 1, "distance": 2, "fitFirst": true} and {"anchorMode": 2, "lookAtFirst": true};
// members left out keep their defaults.
void from_json(const nlohmann::json& j, TransformAnchor::PositionSetting& s);
void from_json(const nlohmann::json& j, TransformAnchor::RotationSetting& s);

}  // namespace BaseSystem::Utility
