#pragma once
// Turns one actor on the ground plane: at once, with a short linear tween, or every frame
// towards its target while homing. Turns follow the battle speed.
#include "battle/actors/ActorBehaviour.h"
#include "engine/Event.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
namespace sequencer {
class FTweenRotation;
}

namespace Battle {

class ActorSwing : public ActorBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.ActorSwing";
  static constexpr float SWING_TIME_DEFAULT = 0.1f;
  static constexpr float SWING_ANGLE = 20.0f;

  // Faces the point at once (a point on the actor itself leaves the facing as it is).
  void LookatImmediate(const engine::Vector3& targetPosition);
  void LookatImmediate(const engine::Transform& targetTransform);
  void LookatTarget();
  // Turns towards the point the short way round.
  void SetLookatTween(const engine::Vector3& targetPos, float duration);
  void SetRotationTween(const engine::Vector3& toAngle, float duration);
  static bool ShouldSwing(float diffAngle);
  void OnAnimationFinish() { animationFinished_ = true; }
  void SetBattleSpeed(float speed);

  // While homing, each frame turns the actor towards its target once it is off by SWING_ANGLE.
  bool homing() const { return homing_; }
  void SetHoming(bool homing);
  bool canSwingMotion();
  bool busy() const;
  bool animationFinished() const { return animationFinished_; }
  sequencer::FTweenRotation* moveRotationTween() const { return moveRotationTween_.Get(); }

  static void DescribeFields(auto& f) { f.Field("homing", &ActorSwing::homing_); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The signed shortest turn from the current yaw to the target; nothing without a target.
  bool TurnToTarget(float& currentYaw, float& diff);

  bool homing_ = false;
  engine::Ref<sequencer::FTweenRotation> moveRotationTween_;
  engine::Event<float>::Token battleSpeedToken_ = 0;
  bool animationFinished_ = false;
};

}  // namespace Battle
