/*
 * Drives the battle camera through its states. The initial state polls until the battle has a map,
 * applies the map's camera pose and hands over to the follow state. That state then moves the rig,
 * the parent transform, at each update, while the lens keeps a local pose inside it. Component
 * lookups are cached in the shared base behaviour.
 */
#include "battle/presentation/CameraStateMachine.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/MapInfo.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/MapRecipe.h"
#include "engine/SceneObject.h"
#include "engine/math/Quaternion.h"

namespace Battle::Presentation {

ENGINE_REGISTER_TYPE(CameraStateMachine);
ENGINE_REGISTER_TYPE(CameraStateInit);
ENGINE_REGISTER_TYPE(CameraStateBehind);
ENGINE_REGISTER_TYPE(CameraStateEvent);
ENGINE_REGISTER_TYPE(CameraStateSkill);

Actor* CameraStateBehaviour::actor() {
  // The flag also remembers a search that found no actor, so it is not repeated. The camera and
  // transform lookups below have no such flag and try again while their reference is empty.
  if (!actorLooked_ && sceneObject()) {
    _actor = sceneObject()->GetComponent<Actor>();
    actorLooked_ = true;
  }
  return _actor.Get();
}

engine::Camera* CameraStateBehaviour::camera() {
  if (!_camera && sceneObject()) _camera = sceneObject()->GetComponentInChildren<engine::Camera>(true);
  return _camera.Get();
}

engine::Transform* CameraStateBehaviour::cameraParent() {
  if (!_cameraParent && sceneObject()) _cameraParent = sceneObject()->GetTransform();
  return _cameraParent.Get();
}

void CameraStateInit::OnStateUpdate() {
  IBattleManager* battle = IBattleManager::Current();
  const MapInfo* map = battle ? battle->MapInfo() : nullptr;
  // Staying in this state repeats the check at the next update.
  if (!map) return;
  // A map without a recipe skips the pose but still moves on, so the machine does not wait for
  // one.
  if (map->assets && map->assets->recipe) CameraInitialize(*map->assets->recipe);
  SetState(CameraState::Behind);
}

void CameraStateInit::CameraInitialize(const MapRecipe& map) {
  engine::Camera* lens = camera();
  if (!lens) return;
  lens->GetTransform()->SetLocalPosition(map.cameraPosition);
  lens->GetTransform()->SetLocalEulerAngles(map.cameraAngle);
  lens->SetFieldOfView(map.cameraFOV);
}

void CameraStateBehind::MoveSpotCameraOffsetX(Actor* actor, float offsetX) {
  // Before the first placed update there is no last actor, so requests are dropped until then.
  if (!actor || actor != _lastSpotActor.Get()) return;
  // The goal stays within -1 to 1: from 1, an offset of -0.5 gives 0.5, while +0.5 leaves it at 1.
  _spotCameraXGoal = std::clamp(_spotCameraXGoal + offsetX, -1.0f, 1.0f);
}

Actor* CameraStateBehind::SpotActor() const {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return nullptr;
  if (Actor* player = manager->Player()) return player;
  return manager->MainAttacker();
}

void CameraStateBehind::OnStateEnter() {
  engine::Camera* lens = camera();
  if (!lens) return;
  // Replaces the lens's local position and rotation; the field of view stays as it was.
  lens->GetTransform()->SetLocalPosition(CAMERA_DEFAULT_POSITION);
  lens->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(CAMERA_DEFAULT_ANGLE));
}

namespace {
// The rotation looking along the horizontal part of `direction`; identity when it has none.
engine::Quaternion HorizontalLook(engine::Vector3 direction) {
  direction.y = 0.0f;
  // A direction that is straight up or nearly zero has no heading, and LookRotation needs a usable
  // one.
  if (direction.SqrMagnitude() < engine::Vector3::kEpsilonNormalSqrt) return engine::Quaternion::identity;
  return engine::Quaternion::LookRotation(direction);
}
}  // namespace

void CameraStateBehind::OnStateUpdate() {
  // At 5 per second, a frame of 0.02 s moves the value by 0.1. The max and min below stop it
  // exactly on the goal, so it does not swing around it. This runs before the actor check and goes
  // on even when there is nobody to follow.
  const float step = SPOT_CAMERA_MOVE_OFFSET_X_PERSEC * BattleTime::deltaTime();
  if (_spotCameraX > _spotCameraXGoal) _spotCameraX = std::max(_spotCameraX - step, _spotCameraXGoal);
  else if (_spotCameraX < _spotCameraXGoal) _spotCameraX = std::min(_spotCameraX + step, _spotCameraXGoal);

  Actor* spot = SpotActor();
  engine::Transform* rig = cameraParent();
  if (!spot || !rig) return;
  _lastSpotActor = spot;
  engine::Transform* body = spot->GetTransform();
  // Without a target, a point 10 units ahead of the actor stands in for one, so the heading
  // follows the actor's facing.
  const engine::Vector3 from = body->Position();
  const engine::Vector3 to = spot->Target() ? spot->Target()->GetTransform()->Position()
                                            : from + (body->Rotation() * engine::Vector3::forward) * FRONT_LOOK_DISTANCE;
  // The quarter turn about the up axis makes this a horizontal direction at right angles to the
  // line towards the target.
  const engine::Vector3 side =
      HorizontalLook(to - from) * engine::Quaternion::AngleAxis(90.0f, engine::Vector3::up) * engine::Vector3::forward;
  sidePoint_ = from + side * (_spotCameraX * SPOT_CAMERA_X_DISTANCE);

  // The offset turns with the body, so the rig keeps its place relative to the actor's facing.
  const engine::Vector3 at = body->Position() + body->Rotation() * SPOT_CAMERA_OFFSET_POS;
  // The heading is measured from the rig's own point, not from the actor, because the offset
  // shifts the line to the target.
  const engine::Vector3 heading = HorizontalLook(to - at).EulerAngles();
  rig->SetLocalPosition(at);
  // The pitch is the fixed constant, 355.84 degrees or 4.16 short of a full turn, whatever the
  // target's height.
  rig->SetLocalRotation(engine::Quaternion::Euler(SPOT_X_ROTATION, heading.y, heading.z));
}

}  // namespace Battle::Presentation
