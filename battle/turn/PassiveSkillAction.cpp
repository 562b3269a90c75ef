/*
 * Turns one passive slot into a command and runs for as long as that command does. The constructor
 * takes the action's name from the slot, and Start aims the skill before posting.
 */
#include "battle/turn/PassiveSkillAction.h"

#include "battle/actors/Actor.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "battle/turn/PassiveSkillCommand.h"

namespace Battle {

PassiveSkillAction::PassiveSkillAction(Actor* actor, int32_t passiveSlot, TurnActionOrder order, int32_t priority)
    : TurnActionOf(actor, order, priority) {
  SetSkillIndex(passiveSlot);
  SetIsInstant(false);
  // A null actor or a slot outside the list leaves the name unset.
  if (actor && passiveSlot >= 0 && static_cast<size_t>(passiveSlot) < actor->PassiveSkills().size())
    SetName(actor->PassiveSkills()[static_cast<size_t>(passiveSlot)].name);
}

void PassiveSkillAction::Start() {
  Actor* self = actor();
  if (!self) return;
  // Without a presentation the command is still posted, only with no aiming done here.
  if (ITurnActionPresentation* presentation = ITurnActionPresentation::Get())
    AimSkill(presentation->GetPassiveSkill(*self, skillIndex()), self, aimTargets());
  Post(platform::MakePooled<PassiveSkillCommand>(self, skillIndex(), true));
}

}  // namespace Battle
