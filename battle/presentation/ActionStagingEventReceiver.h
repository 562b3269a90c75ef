#pragma once
// Carries out an action script's screen, command, sound and material events for the actor on
// its object: camera shakes by the configured profile, cut-ins and the darkening, one sound or
// voice picked from the event's candidates, and a timed tint of one material of the model.
#include <functional>

#include "battle/presentation/ActionEvents.h"
#include "battle/presentation/IActionEventReceiver.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/math/Color.h"
#include "engine/rendering/Material.h"

namespace Battle {

class Actor;

class ActionStagingEventReceiver : public engine::Behaviour,
                                   public IActionEventReceiver,
                                   public IActionEventReceiverOf<ScreenEventArgs>,
                                   public IActionEventReceiverOf<CommandEventArgs>,
                                   public IActionEventReceiverOf<SoundEventArgs>,
                                   public IActionEventReceiverOf<MaterialEventArgs> {
 public:
  static constexpr const char* kTypeName = "Battle.ActionStagingEventReceiver";
  static constexpr const char* kColorProperty = "_UniqueCol";
  static constexpr const char* kIntensityProperty = "_ColorIntensity";
  static constexpr int kBlendSteps = 15;
  // How long before the script's end a tint starts to blend back.
  static constexpr float kRestoreLead = 0.2f;

  // The script notifications belong to the actor-event receiver.
  void OnStartScript(ActionScript*) override {}
  void OnFinishScript(ActionScript*) override {}
  void OnCancelScript(ActionScript*) override {}

  void OnReceiveEvent(ActionScript* script, ScreenEventArgs& e, const IActionEvent& actionEvent, float time) override;
  void OnReceiveEvent(ActionScript* script, CommandEventArgs& e, const IActionEvent& actionEvent, float time) override;
  void OnReceiveEvent(ActionScript* script, SoundEventArgs& e, const IActionEvent& actionEvent, float time) override;
  void OnReceiveEvent(ActionScript* script, MaterialEventArgs& e, const IActionEvent& actionEvent, float time) override;

  static engine::Routine StopAfterTime(float time);
  // Waits the rest of the event's duration counted from its key, then calls `action`.
  static engine::Routine DelayEventRoutine(float key, float duration, float time, std::function<void()> action);
  static engine::Routine ModifyMaterial(engine::Ref<engine::Material> material, engine::Color orgColor,
                                        float orgIntensity, engine::Color color, float intensity);
  static engine::Routine RestoreMaterial(engine::Ref<ActionStagingEventReceiver> self,
                                         engine::Ref<engine::Material> material, engine::Color orgColor,
                                         float orgIntensity, engine::Color color, float intensity, float delay);

 private:
  Actor* actor() const;
};

}  // namespace Battle
