/*
 * Declares the controller whose calls record what the camera should do, while LateUpdate alone
 * carries it out, so a change shows at the next late update at the earliest. Offsets, constraints
 * and field of view sit together in one CameraControlData; the two targets are held apart from it
 * and can be set separately.
 */
#pragma once
// Eases the battle camera towards the acting character and turns it to look at that character.
// Position steps on the battle clock; rotation and field of view on the engine clock. Every
// change of target or setting restarts the speed ramps.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "battle/presentation/CameraSettings.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"

namespace Battle::Presentation {

class CameraController : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.CameraController";

  // The speeds depend on the time since the last restart, so the same call can give another value
  // in a later frame.
  float moveSpeed() const;
  float rotationSpeed() const;
  float zoomSpeed() const;

  engine::Transform* positionTarget() const { return _positionTarget.Get(); }
  void SetPositionTarget(engine::Transform* value);
  void MoveTo(engine::Transform* target);
  void MoveTo(const engine::Vector3& point);

  engine::Transform* lookAtTarget() const { return _lookAtTarget.Get(); }
  void SetLookAtTarget(engine::Transform* value);
  void LookAt(engine::Transform* target);
  void LookAt(engine::Transform* target, const engine::Vector3& up);
  void LookAt(const engine::Vector3& point);
  void LookAt(const engine::Vector3& point, const engine::Vector3& up);

  const engine::Vector3& positionOffset() const { return data.positionOffset; }
  void SetPositionOffset(const engine::Vector3& value) { data.positionOffset = value; SetDirty(); }
  const engine::Vector3& lookAtOffset() const { return data.lookAtOffset; }
  void SetLookAtOffset(const engine::Vector3& value) { data.lookAtOffset = value; SetDirty(); }
  float fieldOfView() const { return data.fieldOfView; }
  void SetFieldOfView(float value) { data.fieldOfView = value; SetDirty(); }
  int32_t constraints() const { return data.constraints; }
  void SetConstraints(int32_t value) { data.constraints = value; SetDirty(); }

  // Only raises a flag; the clock restarts in the next LateUpdate that is not held back by
  // keepCamera.
  void SetDirty() { isDirty = true; }
  // Each call decides all three axes: true freezes an axis, false frees it.
  void SetPositionConstraints(bool x, bool y, bool z);
  void SetRotationConstraints(bool x, bool y, bool z);
  void SetConstraintFlags(std::initializer_list<std::pair<int32_t, bool>> flags);
  // Collects every camera on this object and below.
  void Refresh();

  const engine::Vector3& storedPosition() const { return position; }
  const engine::Vector3& storedLookAt() const { return lookAt; }
  const std::vector<engine::Ref<engine::Camera>>& controlledCameras() const { return cameras; }
  bool keepCamera() const { return keepCamera_; }
  // While set, LateUpdate returns before anything else, so position, rotation and field of view
  // stay untouched and a pending restart waits.
  void SetKeepCamera(bool keep) { keepCamera_ = keep; }
  float time() const { return time_; }

 protected:
  void LateUpdate() override;

 private:
  void UpdatePosition();
  void UpdateRotation();
  void UpdateFieldOfView();
  float Elapsed() const;

  // Read anew each late update. A null target ends its own part of the movement and leaves the
  // other running.
  engine::Ref<engine::Transform> _positionTarget;
  engine::Ref<engine::Transform> _lookAtTarget;
  CameraControlData data;
  // Filled by Refresh alone, so a camera added below this object later is not controlled until
  // Refresh runs again. Entries that have become null are skipped.
  std::vector<engine::Ref<engine::Camera>> cameras;
  engine::Vector3 position = engine::Vector3::zero;
  engine::Vector3 lookAt = engine::Vector3::zero;
  engine::Vector3 worldUp = engine::Vector3::up;
  bool keepCamera_ = false;
  bool isDirty = false;
  // Engine time of the last restart, from which the speed curves are measured.
  float time_ = 0.0f;
};

}  // namespace Battle::Presentation
