#pragma once
// Places a scene camera by a character's camera animation, or by the rig's camera and aim
// objects that the skin animation moves; usually in step with the skin animation.
#include <memory>
#include <string>

#include "chara/animation/AnimationTrack.h"
#include "chara/animation/CharaCameraAnimation.h"
#include "chara/animation/ICameraAnimationPlayer.h"
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"

namespace Corvel {

class CharaCameraAnimator : public engine::Behaviour, public ICameraAnimationPlayer {
 public:
  bool enableAnimation = false;
  float positionScale = 1;
  engine::Ref<engine::Camera> targetCamera;
  bool useChildCamera = false;
  std::string childCameraName = "camera1";
  std::string childCameraTargetName = "camera1_aim";
  AnimationTrack animationTrack;
  engine::Ref<CharaCameraAnimation> currentAnimation;
  engine::Ref<engine::Transform> childCameraObject;
  engine::Ref<engine::Transform> childCameraTarget;

  // Null: false, and the current animation plays on. Another animation restarts the clock; the
  // clock's sync source stays as it was.
  bool PlayAnimation(CharaCameraAnimation* animation);
  bool PlaySynchedAnimation(CharaCameraAnimation* animation, std::shared_ptr<IAnimationSyncSource> source);
  // The camera keeps its last placement.
  void StopAnimation() { currentAnimation = nullptr; }
  bool IsCurrentAnimationValid() const { return currentAnimation && currentAnimation->IsValid(); }
  float GetCurrentAnimationFrameRate() const { return currentAnimation ? currentAnimation->frameRate : 30.0F; }

  // As the character animator sees it: anything but a camera animation stops the player.
  bool EnableAnimation() const override { return enableAnimation; }
  void SetEnableAnimation(bool enable) override { enableAnimation = enable; }
  float CurrentFrameRate() const override { return GetCurrentAnimationFrameRate(); }
  void PlaySynchedAnimation(engine::Object* cameraAnimation, std::shared_ptr<IAnimationSyncSource> source) override;
  // Finds the camera (the main one, else the first) and, in child mode, the rig objects; a
  // missing rig object ends child mode for good. Whether there is a camera.
  bool AcquireCamera();

  // The camera takes the rig camera's placement, turned round (the rig camera looks backwards),
  // then aims at the aim object with the rig camera's up.
  static void AlignCameraToChildObjects(engine::Transform* cameraTransform, const engine::Transform* childCamera,
                                        const engine::Transform* childTarget);

 protected:
  void Start() override { AcquireCamera(); }
  void Update() override;
};

}  // namespace Corvel
