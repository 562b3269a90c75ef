#pragma once
// Tweened walks on the ground plane and the homing mover of one actor, paced by the battle
// clock: the tweens take the battle speed when they wake and follow every change of it.
#include <functional>

#include "battle/actors/ActorBehaviour.h"
#include "engine/Event.h"
#include "engine/math/Vector3.h"
#include "foundation/transform/HomingMove.h"
#include "sequencer/FTween.h"

namespace sequencer {
class FTweenPosition;
class FTweenBezierPosition;
}  // namespace sequencer

namespace Battle {

class ActionHeader;

class ActorMove : public ActorBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.ActorMove";
  static constexpr float COMPLETE_MOVE_TIME = 0.7f;
  using TweenCallback = std::function<void(sequencer::FTween*)>;

  // Faces along the ground direction from start to end and walks there; the heights given are
  // ignored and the actor keeps its own.
  void CommonMove(const engine::Vector3& start, const engine::Vector3& end, bool easing, TweenCallback onFinished,
                  float moveTime);
  // Steps back to `to` in the default form, then idles facing the opponents.
  void StepTo(const engine::Vector3& to);
  // The point `range` beyond the target's body towards this actor, at this actor's height.
  engine::Vector3 CalcAttackPosition(Actor& targetActor, float range);
  engine::Vector3 TargetPosition() const;

  bool isHoming() const { return homing_.isHoming(); }
  void SetHomingTarget(engine::Transform* target) { homing_.SetTarget(target); }
  Utility::HomingMove& homingMove() { return homing_; }

  void AllStop();
  // Silently: the homing mover's finish event is not raised.
  void StopMove();
  void OnCancelScript(ActionHeader* header);
  void SetBattleSpeed(float speed);

  sequencer::FTweenPosition* movePositionTween() const { return movePositionTween_.Get(); }
  sequencer::FTweenBezierPosition* moveBezierPositionTween() const { return moveBezierPositionTween_.Get(); }

  static void DescribeFields(auto&) {}

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnStepFinished();

  engine::Ref<sequencer::FTweenPosition> movePositionTween_;
  engine::Ref<sequencer::FTweenBezierPosition> moveBezierPositionTween_;
  Utility::HomingMove homing_;
  engine::Event<float>::Token battleSpeedToken_ = 0;
  engine::Ref<ActorEvents> subscribedEvents_;
};

}  // namespace Battle
