/*
 * Eases a smoothed anchor point towards an expected one and poses the object from it. Awake sets
 * up both points and records the starting pose; each LateUpdate then refreshes the expected point
 * from the target, eases the smoothed point, turns the object and finally places it. That order
 * matters, because the placement uses the facing that the turn has just produced.
 */
#include "foundation/transform/TransformAnchor.h"

#include "engine/JsonNumbers.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace BaseSystem::Utility {

using engine::Vector3;

// Each anchor starts from a copy of these defaults, so editing its own settings leaves other
// anchors alone.
const TransformAnchor::PositionSetting TransformAnchor::PositionSetting::defaultSetting{};
const TransformAnchor::RotationSetting TransformAnchor::RotationSetting::defaultSetting{};

void TransformAnchor::SetVelocityFactor(float v) { _velocityFactor = v < 0 ? 0 : v > 1 ? 1 : v; }

void TransformAnchor::SetDistance(float v) { _positionSetting.distance = v < kMinDistance ? kMinDistance : v; }

// The offset is turned by this object's own rotation, not the target's. Callers check first that
// the target is alive.
Vector3 TransformAnchor::ExpectedFromTarget() const {
  return _anchorTarget->Position() + GetTransform()->Rotation() * _anchorOffset;
}

void TransformAnchor::SetAnchorTarget(engine::Transform* anchorTarget, bool fitDistanceFromTarget, bool immediate) {
  _anchorTarget = anchorTarget;
  // With no target the expected point stays where it was, and LateUpdate keeps easing towards it.
  if (!_anchorTarget) return;
  engine::Transform* self = GetTransform();
  // Measured between the two positions, without the anchor offset: a target at (0, 3, 4) seen from
  // the origin gives 5.
  if (fitDistanceFromTarget) SetDistance(Vector3::Distance(_anchorTarget->Position(), self->Position()));
  if (immediate) {
    _expectedAnchorPosition = ExpectedFromTarget();
    _actualAnchorPosition = _expectedAnchorPosition;
  }
  if (_rotationSetting.lookAtFirst) self->LookAt(_expectedAnchorPosition);
}

void TransformAnchor::Awake() {
  engine::Transform* self = GetTransform();
  if (_anchorTarget) {
    SetAnchorTarget(_anchorTarget.Get(), _positionSetting.fitFirst, true);
  } else {
    // Without a target the anchor point lies straight ahead, at the set distance.
    _expectedAnchorPosition = self->Position() + self->Forward() * _positionSetting.distance;
    _actualAnchorPosition = _expectedAnchorPosition;
  }
  // Recorded last, because SetAnchorTarget may already have turned the object through
  // `lookAtFirst`.
  _positionOnAwake = self->Position();
  _rotationOnAwake = self->Rotation();
  _actualAnchorPositionOnAwake = _actualAnchorPosition;
}

void TransformAnchor::ResetTransformOnAwake() {
  engine::Transform* self = GetTransform();
  self->SetPosition(_positionOnAwake);
  self->SetRotation(_rotationOnAwake);
  _actualAnchorPosition = _actualAnchorPositionOnAwake;
}

void TransformAnchor::LateUpdate() {
  // Both limits are applied again every frame, because `positionSetting()` hands out a writable
  // reference and loaded fields do not pass through the setters.
  SetDistance(_positionSetting.distance);
  SetVelocityFactor(_velocityFactor);
  engine::Transform* self = GetTransform();
  // The easing below moves factor x frame time x 60 of the gap: with factor 0.05 and a gap of 10,
  // a 1/60 s frame moves 0.5 and a 1/30 s frame moves 1.
  if (_anchorTarget) _expectedAnchorPosition = ExpectedFromTarget();
  // Scaled by the frame time so that the closing rate does not depend on the frame rate; a long
  // frame can overshoot.
  _actualAnchorPosition = _actualAnchorPosition + (_expectedAnchorPosition - _actualAnchorPosition) * _velocityFactor *
                                                      (engine::Time::DeltaTime() * 60.0F);
  switch (_rotationSetting.anchorMode) {
    case RotationSetting::AnchorMode::LookAtYOnly: {
      // Pitch is read before LookAt overwrites it; only the new yaw is kept, and roll becomes 0.
      float pitch = self->EulerAngles().x;
      self->LookAt(_actualAnchorPosition);
      float yaw = self->EulerAngles().y;
      self->SetEulerAngles(Vector3(pitch, yaw, 0));
      break;
    }
    case RotationSetting::AnchorMode::LookAt:
      self->LookAt(_actualAnchorPosition);
      break;
    case RotationSetting::AnchorMode::Off:
      break;
  }
  // Steps back from the smoothed point along the current facing, so with mode Off the object
  // follows without turning.
  if (_positionSetting.anchorMode == PositionSetting::AnchorMode::Move)
    self->SetPosition(_actualAnchorPosition - self->Forward() * _positionSetting.distance);
}

// Fills a fresh setting and assigns it last, so a throw leaves `s` unchanged. The distance is
// stored as read; LateUpdate raises it to the minimum.
void from_json(const nlohmann::json& j, TransformAnchor::PositionSetting& s) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a position setting must be an object", &j);
  TransformAnchor::PositionSetting r;
  if (j.contains("anchorMode"))
    r.anchorMode = static_cast<TransformAnchor::PositionSetting::AnchorMode>(engine::JsonInteger<int>(j["anchorMode"]));
  r.distance = j.value("distance", 1.0F);
  r.fitFirst = j.value("fitFirst", false);
  s = r;
}

// Also assigns only after everything has parsed. A mode number without a named value matches no
// case in LateUpdate, so the object is not turned.
void from_json(const nlohmann::json& j, TransformAnchor::RotationSetting& s) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a rotation setting must be an object", &j);
  TransformAnchor::RotationSetting r;
  if (j.contains("anchorMode"))
    r.anchorMode = static_cast<TransformAnchor::RotationSetting::AnchorMode>(engine::JsonInteger<int>(j["anchorMode"]));
  r.lookAtFirst = j.value("lookAtFirst", false);
  s = r;
}

ENGINE_REGISTER_TYPE(TransformAnchor);

}  // namespace BaseSystem::Utility
