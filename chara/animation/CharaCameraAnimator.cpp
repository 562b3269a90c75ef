/*
 * Each frame advances the clock of the current animation and writes position, rotation and field
 * of view to the target camera. The play calls choose the animation and its sync source; Update
 * leaves clock and camera alone unless the animator is enabled, the animation has field-of-view
 * keys and a camera is found. In child mode the rig gives the placement, but the field of view
 * still comes from the keys.
 */
#include "chara/animation/CharaCameraAnimator.h"

#include <vector>

#include "chara/dynamics/SceneObjectUtil.h"
#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(CharaCameraAnimator);

bool CharaCameraAnimator::AcquireCamera() {
  if (!targetCamera) {
    targetCamera = engine::Camera::Main();
    if (!targetCamera) {
      const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
      if (!cameras.empty()) targetCamera = cameras.front();
    }
  }
  if (useChildCamera) {
    using Options = SceneObjectUtil::SearchOptions;
    if (!childCameraObject)
      childCameraObject = SceneObjectUtil::FindChildByName(GetSceneObject(), childCameraName, Options::IgnoreNamespace);
    if (!childCameraTarget)
      childCameraTarget =
          SceneObjectUtil::FindChildByName(GetSceneObject(), childCameraTargetName, Options::IgnoreNamespace);
    if (!childCameraObject || !childCameraTarget) useChildCamera = false;
  }
  return static_cast<bool>(targetCamera);
}

bool CharaCameraAnimator::PlayAnimation(CharaCameraAnimation* animation) {
  if (!animation) return false;
  // Asking again for the current animation leaves its clock running, so repeated calls do not jump
  // back to the start.
  if (animation != currentAnimation.Get()) {
    currentAnimation = animation;
    animationTrack.Restart();
  }
  return true;
}

bool CharaCameraAnimator::PlaySynchedAnimation(CharaCameraAnimation* animation,
                                               std::shared_ptr<IAnimationSyncSource> source) {
  if (!PlayAnimation(animation)) return false;
  animationTrack.SyncToAnimation(std::move(source));
  return true;
}

void CharaCameraAnimator::AlignCameraToChildObjects(engine::Transform* cameraTransform,
                                                    const engine::Transform* childCamera,
                                                    const engine::Transform* childTarget) {
  if (!cameraTransform || !childCamera) return;
  cameraTransform->SetRotation(childCamera->Rotation());
  // Turns the view half round: a rig forward of (0, 0, 1) gives (0, 0, -1), levelled to world up.
  // With an aim object LookAt replaces this rotation, and it needs the position set first.
  cameraTransform->SetRotation(engine::Quaternion::LookRotation(-cameraTransform->Forward(), engine::Vector3::up));
  cameraTransform->SetPosition(childCamera->Position());
  if (childTarget) cameraTransform->LookAt(childTarget->Position(), childCamera->Up());
}

void CharaCameraAnimator::Update() {
  if (!enableAnimation || !IsCurrentAnimationValid() || !AcquireCamera()) return;
  animationTrack.Update(currentAnimation.Get());
  const float t = animationTrack.currentTime;
  engine::Transform* camera = targetCamera->GetTransform();
  if (useChildCamera && childCameraObject) {
    AlignCameraToChildObjects(camera, childCameraObject.Get(), childCameraTarget.Get());
  } else {
    const float roll = currentAnimation->GetRollAtTime(t);
    // Multiplied on the right, the roll turns about the camera's own view axis, not the world's.
    camera->SetRotation(currentAnimation->GetRotationAtTime(t) *
                        engine::Quaternion::AngleAxis(-roll, engine::Vector3::forward));
    camera->SetPosition(currentAnimation->GetPositionAtTime(t) * positionScale);
  }
  targetCamera->SetFieldOfView(currentAnimation->GetFieldOfViewAtTime(t));
}

void CharaCameraAnimator::PlaySynchedAnimation(engine::Object* cameraAnimation, std::shared_ptr<IAnimationSyncSource> source) {
  // A null or foreign object fails the cast and stops the player, whereas the typed overload keeps
  // playing on null. The cast pointer selects that overload, so this does not call itself.
  if (auto* animation = dynamic_cast<CharaCameraAnimation*>(cameraAnimation))
    PlaySynchedAnimation(animation, std::move(source));
  else
    StopAnimation();
}

}  // namespace Corvel
