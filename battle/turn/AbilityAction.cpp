/*
 * Derives a turn action's phase, priority, name and instant flag from the skill in a slot; Start
 * then posts the command that plays it, and Update lasts as long as that command runs.
 */
#include "battle/turn/AbilityAction.h"

#include "battle/actors/Actor.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/SkillCommand.h"

namespace Battle {
namespace {

// A null actor or a slot beyond the skill list counts as an attack ability, so the base class
// still gets a valid phase.
SkillDivision DivisionOf(Actor* actor, int32_t slot) {
  const SkillData* skill = actor ? ActionUtility::SkillData(*actor, slot) : nullptr;
  return skill ? skill->division : SkillDivision::AttackAbility;
}

// Instant abilities share the attack phase; only their instant flag sets them apart.
TurnActionOrder OrderOf(SkillDivision division) {
  return division == SkillDivision::AssistAbility ? TurnActionOrder::AssistAbilityAction
                                                  : TurnActionOrder::CharacterAttackAction;
}

}  // namespace

AbilityAction::AbilityAction(Actor* actor, int32_t commandIndex)
    : TurnActionOf(actor, OrderOf(DivisionOf(actor, commandIndex)),
                   actor ? ActionUtility::Priority(*actor, DivisionOf(actor, commandIndex), commandIndex, 0)
                         : ActionUtility::UNKNOWN_PRIORITY),
      commandIndex_(commandIndex) {
  if (const SkillData* skill = actor ? ActionUtility::SkillData(*actor, commandIndex) : nullptr) SetName(skill->name);
  SetIsInstant(DivisionOf(actor, commandIndex) == SkillDivision::InstantAbility);
}

void AbilityAction::Start() { Post(platform::MakePooled<SkillCommand>(actor(), commandIndex_, true)); }

}  // namespace Battle
