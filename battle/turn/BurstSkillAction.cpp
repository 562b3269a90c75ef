/*
 * Plays the burst in two stages: `Start` aims the skill and posts its command, then `Update` polls
 * that command and raises the burst-used event once it is done. A running `BurstState` listens to
 * that event and takes it as the end of the burst.
 */
#include "battle/turn/BurstSkillAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "battle/turn/SkillCommand.h"

namespace Battle {

BurstSkillAction::BurstSkillAction(Actor* actor, int32_t cost)
    : TurnActionOf(actor, TurnActionOrder::BurstAction, actor ? actor->MemberId() : 0), cost_(cost) {
  if (const SkillData* skill = actor ? ActionUtility::SkillData(*actor, 0) : nullptr) SetName(skill->name);
}

void BurstSkillAction::Start() {
  Actor* self = actor();
  if (!self) return;
  if (ITurnActionPresentation* presentation = ITurnActionPresentation::Get())
    AimSkill(presentation->GetActiveSkill(*self, 0), self, {});
  Post(platform::MakePooled<SkillCommand>(self, 0, true));
}

bool BurstSkillAction::Update() {
  // Without a command the action ends at once and raises no event.
  if (!command()) return false;
  if (!command()->isDone()) return true;
  if (Actor* self = actor())
    if (ActorEvents* events = self->events()) events->onUsedBurstSkill().Invoke(cost_);
  return false;
}

}  // namespace Battle
