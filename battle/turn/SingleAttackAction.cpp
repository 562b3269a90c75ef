/*
 * Builds a normal attack whose label and priority are fixed at construction, then posts an
 * AttackCommand on Start and runs while that command does.
 */
#include "battle/turn/SingleAttackAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/turn/ActionText.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/AttackCommand.h"

namespace Battle {

SingleAttackAction::SingleAttackAction(Actor* actor, Actor* /*target*/)
    : TurnActionOf(actor, TurnActionOrder::CharacterAttackAction,
                   actor ? ActionUtility::Priority(*actor, SkillDivision::NormalAttack, 0, 0)
                         : ActionUtility::UNKNOWN_PRIORITY) {
  ActorStatus* status = actor ? actor->status() : nullptr;
  // Read once here: confusion gained or lost later doesn't change the label.
  const bool confused = status && status->HasStatusAilment(StatusAilments::Confusion);
  // Each label's text given last, asked again for each attack. Engine thread only.
  static const std::string* normal = nullptr;
  // One pointer per label, since SetLastingName keeps the text's address and a shared one would
  // mix the two.
  static const std::string* confusion = nullptr;
  SetLastingName(confused ? ActionText::LastingText("b_action_confusion_attack", confusion)
                          : ActionText::LastingText("b_action_normal_attack", normal));
}

void SingleAttackAction::Start() { Post(platform::MakePooled<AttackCommand>(actor())); }

}  // namespace Battle
