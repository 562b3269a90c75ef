#pragma once
// Carries out what an action script asks for on its actor: the start (the pre-action, then the
// pushes and the play), the finish with the burst's switch voice, the cancel, and the camera,
// effect, motion, facial, skill and bullet events. The dispatcher beside it binds it when it is
// created, so it is added to the actor before the director.
#include "battle/actors/ActorBehaviour.h"
#include "battle/presentation/ActionEvents.h"
#include "battle/presentation/IActionEventReceiver.h"
#include "engine/Object.h"

namespace Battle {

class ActionAssistant;
class ActionHeader;
class ActorActions;

class ActionHeaderEventReceiver : public ActorBehaviour,
                                  public IActionEventReceiver,
                                  public IActionEventReceiverOf<CameraEventArgs>,
                                  public IActionEventReceiverOf<EffectEventArgs>,
                                  public IActionEventReceiverOf<MotionEventArgs>,
                                  public IActionEventReceiverOf<FacialEventArgs>,
                                  public IActionEventReceiverOf<SkillEventArgs>,
                                  public IActionEventReceiverOf<BulletEventArgs> {
 public:
  static constexpr const char* kTypeName = "Battle.ActionHeaderEventReceiver";

  void OnStartScript(ActionScript* script) override;
  void OnFinishPreAction(ActionHeader* header);
  void OnFinishScript(ActionScript* script) override;
  void OnCancelScript(ActionScript* script) override;

  void OnReceiveEvent(ActionScript* script, CameraEventArgs& e, const IActionEvent& ae, float time) override;
  void OnReceiveEvent(ActionScript* script, EffectEventArgs& e, const IActionEvent& ae, float time) override;
  void OnReceiveEvent(ActionScript* script, MotionEventArgs& e, const IActionEvent& ae, float time) override;
  void OnReceiveEvent(ActionScript* script, FacialEventArgs& e, const IActionEvent& ae, float time) override;
  void OnReceiveEvent(ActionScript* script, SkillEventArgs& e, const IActionEvent& ae, float time) override;
  void OnReceiveEvent(ActionScript* script, BulletEventArgs& e, const IActionEvent& ae, float time) override;

  // The first actor among the targets of the skill `actor` is running; none for a normal
  // attack or a link support.
  static Actor* ExecutionSkillTargetByActor(Actor& actor);
  // The same for the skill of the actor of the camera's current cut scene, a link support's
  // included.
  static Actor* ExecutionSkillTarget();

  static void DescribeFields(auto&) {}

 private:
  ActorActions* actions();
  ActionAssistant* actionAssistant();

  engine::Ref<ActorActions> actions_;
  engine::Ref<ActionAssistant> actionAssistant_;
};

}  // namespace Battle
