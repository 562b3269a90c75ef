/*
 * Drives a camera rig during cut scenes. The setters mostly record offsets, targets, limits and
 * goals; LateUpdate then re-aims the goals at moving targets, advances the smoothed values by the
 * timer's step, and writes position, rotation and field of view to the scene. Reset must run
 * before the cameras are driven, since it collects them, and Start does this. Position and look-at
 * goals share one rule: an offset is relative to the target object if there is one, and a world
 * point otherwise.
 */
#include "sequencer/CameraSequencer.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Application.h"
#include "foundation/utility/ServiceSlot.h"
#include "sequencer/CutScene.h"
#include "sequencer/Director.h"
#include "sequencer/IBattleCamera.h"
#include "sequencer/SceneObjectFindKey.h"

namespace sequencer {

ENGINE_REGISTER_TYPE(CameraSequencer);

// Built on the first call and shared afterwards. The frame time is read each time the timer is
// called, not when it is created.
const Timer& DefaultTimer() {
  static const Timer timer = [] { return engine::Time::DeltaTime(); };
  return timer;
}

namespace {

// True when any bit is shared, so a mask of several bits matches if just one of them is set.
bool Has(BodyConstraints set, BodyConstraints bit) { return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) != 0; }

// Target position plus target rotation applied to the offset; the offset alone without one.
engine::Vector3 Relative(const engine::SceneObject* target, const engine::Vector3& offset) {
  if (!engine::IsAlive(target)) return offset;
  const engine::Transform* t = target->GetTransform();
  // With the target at (10, 0, 0) turned 180 degrees about Y, the offset (0, 0, 5) gives (10, 0,
  // -5).
  return t->Position() + t->Rotation() * offset;
}

}  // namespace

void CameraSequencer::Start() { Reset(); }

void CameraSequencer::SetPosition(const engine::Vector3& p) {
  // Kept so that LateUpdate can work out the goal again when the target moves.
  positionOffset_ = p;
  position.SetTarget(Relative(positionTarget.Get(), p));
}

// Takes effect in LateUpdate: as the local rotation, or as a turn of the up direction while
// looking at a point.
void CameraSequencer::SetRotation(const engine::Vector3& euler) { rotation_ = engine::Quaternion::Euler(euler); }

void CameraSequencer::SetLookAt(const engine::Vector3& p) {
  lookAt = true;
  lookAtOffset_ = p;
  lookAtPosition.SetTarget(Relative(lookAtTarget.Get(), p));
}

void CameraSequencer::SetPositionTarget(const std::string& key) {
  // Dropping the target leaves the position goal where it was last set.
  if (key.empty()) {
    positionTarget.Reset();
    return;
  }
  positionTarget = FindSceneObject(key);
}

void CameraSequencer::SetLookAtTarget(const std::string& key) {
  if (key.empty()) {
    lookAtTarget.Reset();
    // Unlike the position target, clearing this one also ends look-at mode, so LateUpdate returns
    // to rotation_.
    lookAt = false;
    return;
  }
  lookAtTarget = FindSceneObject(key);
  lookAt = true;
}

// The limit is per axis and the vector's length equals the speed: 3 gives about 1.73 on each axis.
// Zero gives a zero vector, which AdaptiveValue takes as no limit.
void CameraSequencer::SetMoveSpeed(float speed) { position.SetMaxDelta(engine::Vector3(1, 1, 1).Normalized() * speed); }
void CameraSequencer::SetRotateSpeed(float speed) {
  // Limits how fast the look-at point travels, in units per second rather than degrees.
  lookAtPosition.SetMaxDelta(engine::Vector3(1, 1, 1).Normalized() * speed);
}
void CameraSequencer::SetZoomSpeed(float speed) { fieldOfView.SetMaxDelta(speed); }
void CameraSequencer::SetConstraints(BodyConstraints c) { constraints = c; }

void CameraSequencer::SetFieldOfView(float f) {
  // Must come before CheckFieldOfViewType, which adjusts the target set here. Both steps start
  // from the current value, so the adjustment causes no jump.
  fieldOfView.SetTarget(f);
  // The battle camera's director; without a battle camera, the director beside this sequencer.
  const Director* director = nullptr;
  if (IBattleCamera* camera = app::ServiceSlot<IBattleCamera>::Get()) director = camera->CutSceneDirector();
  if (!director) director = GetSceneObject()->GetComponent<Director>();
  CheckFieldOfViewType(director ? director->cutScene.Get() : nullptr);
}

void CameraSequencer::CheckFieldOfViewType(const CutScene* cutScene) {
  if (!cutScene) return;
  const int height = engine::Screen::Height();
  if (height == 0) return;
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(height);
  constexpr float kWide = 16.0F / 9.0F;
  // 2400x1080 is about 2.22 and takes fieldOfView2, 1024x768 is about 1.33 and takes fieldOfView4.
  // 1920x1080 rounds to exactly the same float as kWide and takes fieldOfView16.
  const FieldOfViewType type =
      aspect > kWide ? cutScene->fieldOfView2 : (aspect < kWide ? cutScene->fieldOfView4 : cutScene->fieldOfView16);
  const int value = static_cast<int>(type);
  // A type outside 1 to 10 leaves the target as SetFieldOfView set it.
  if (value < 1 || value > 10) return;
  fieldOfView.SetFieldOfView(FieldOfViewFactor(type));
}

engine::SceneObject* CameraSequencer::FindSceneObject(const std::string& key) {
  if (auto it = cachedSceneObjects_.find(key); it != cachedSceneObjects_.end()) {
    engine::SceneObject* cached = it->second.Get();
    // An object that has been switched off is searched for again, as another may now match the
    // key.
    if (cached && cached->ActiveSelf()) return cached;
  }
  engine::Ref<engine::SceneObject>& slot = cachedSceneObjects_[key];
  // A failed search is stored too, but an empty entry does not pass the test above, so the next
  // call searches again.
  slot = SceneObjectFindKey::FindSceneObject(key);
  return slot.Get();
}

void CameraSequencer::Reset() {
  lookAt = false;
  // Initialize also clears the speed limits, so they must be set again after a reset.
  fieldOfView.Initialize();
  position.Initialize();
  lookAtPosition.Initialize();
  positionTarget.Reset();
  lookAtTarget.Reset();
  constraints = BodyConstraints::None;
  positionOffset_ = {};
  lookAtOffset_ = {};
  rotation_ = engine::Quaternion::identity;
  cameras_.clear();
  // Cameras added below this object later are not driven until the next Reset.
  for (engine::Camera* camera : GetSceneObject()->GetComponentsInChildren<engine::Camera>()) cameras_.emplace_back(camera);
  cachedSceneObjects_.clear();
}

engine::Transform* CameraSequencer::LookAtTarget() const {
  engine::SceneObject* target = lookAtTarget.Get();
  return target ? target->GetTransform() : nullptr;
}

engine::Vector3 CameraSequencer::ApplyPositionConstraints(const engine::Vector3& wanted) const {
  // A frozen axis keeps the object's present world coordinate, while the smoothed position itself
  // goes on moving underneath.
  const engine::Vector3 now = GetSceneObject()->GetTransform()->Position();
  engine::Vector3 p = wanted;
  if (Has(constraints, BodyConstraints::FreezePositionX)) p.x = now.x;
  if (Has(constraints, BodyConstraints::FreezePositionY)) p.y = now.y;
  if (Has(constraints, BodyConstraints::FreezePositionZ)) p.z = now.z;
  return p;
}

engine::Quaternion CameraSequencer::ApplyRotationConstraints(const engine::Quaternion& from,
                                                             const engine::Quaternion& to) const {
  if (!Has(constraints, BodyConstraints::FreezeRotation)) return to;
  engine::Vector3 angles = (engine::Quaternion::Inverse(from) * to).EulerAngles();
  if (Has(constraints, BodyConstraints::FreezeRotationX)) angles.x = 0;
  if (Has(constraints, BodyConstraints::FreezeRotationY)) angles.y = 0;
  if (Has(constraints, BodyConstraints::FreezeRotationZ)) angles.z = 0;
  return engine::Quaternion::Euler(angles) * from;
}

void CameraSequencer::LateUpdate() {
  engine::Transform* self = GetSceneObject()->GetTransform();
  // SetTarget ignores a nearly equal goal, so a resting target lets the curve run on, while a
  // moving one restarts it from the current value.
  if (engine::SceneObject* target = positionTarget.Get()) position.SetTarget(Relative(target, positionOffset_));
  if (lookAt)
    if (engine::SceneObject* target = lookAtTarget.Get()) lookAtPosition.SetTarget(Relative(target, lookAtOffset_));
  // Without a timer the step is zero, so no time passes for the smoothed values.
  const float dt = timer_ ? timer_() : 0.0F;
  fieldOfView.Update(dt);
  position.Update(dt);
  if (lookAt) lookAtPosition.Update(dt);
  // Comes before the look-at step, which measures its direction from the new position.
  self->SetPosition(ApplyPositionConstraints(position.Current()));
  if (lookAt) {
    const engine::Vector3 d = lookAtPosition.Current() - self->Position();
    // A zero direction defines no rotation, so the present one is kept.
    if (d.SqrMagnitude() != 0.0F) {
      engine::SceneObject* target = lookAtTarget.Get();
      const engine::Quaternion base = target ? target->GetTransform()->Rotation() : engine::Quaternion::identity;
      // The up direction follows the target's own rotation combined with rotation_, so the view
      // can roll while it stays aimed at the point.
      const engine::Vector3 up = (base * rotation_) * engine::Vector3::up;
      const engine::Quaternion look = ApplyRotationConstraints(self->Rotation(), engine::Quaternion::LookRotation(d, up));
      self->SetRotation(look);
    }
  } else {
    // Relative to the parent, whereas the look-at branch sets a world rotation.
    self->SetLocalRotation(rotation_);
  }
  for (const auto& camera : cameras_)
    if (camera) camera->SetFieldOfView(fieldOfView.Current());
}

}  // namespace sequencer
