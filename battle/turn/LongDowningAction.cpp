/*
 * Starts the down cut scene, then holds the turn until the summed frame time reaches WaitTime_.
 * The wait doesn't depend on the cut scene, so it runs in full even without a presentation.
 */
#include "battle/turn/LongDowningAction.h"

#include "battle/turn/ActionText.h"
#include "battle/turn/CutSceneBystanders.h"
#include "battle/turn/IPerformancePresentation.h"
#include "engine/Time.h"

namespace Battle {

LongDowningAction::LongDowningAction(Actor* actor, TurnActionOrder order, int32_t priority)
    : TurnActionOf(actor, order, priority) {
  SetName(ActionText::Format("b_action_disable", ActionText::Text("b_action_down")));
}

void LongDowningAction::Start() {
  CutSceneBystanders::HideAtNextCutScene(actor());
  if (IPerformancePresentation* presentation = IPerformancePresentation::Get())
    presentation->PlayDowningCutScene(actor());
}

bool LongDowningAction::Update() {
  elapsedTime_ += engine::Time::DeltaTime();
  // At 0.25 seconds a frame, the fourth call reaches 1.0 and returns false.
  return elapsedTime_ < WaitTime_;
}

}  // namespace Battle
