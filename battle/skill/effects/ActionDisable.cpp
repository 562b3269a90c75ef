/*
 * Turns the effect's action type into the matching enabled switches, passing false and the effect
 * itself to each. Most types act on the target's status, while link supports are reached through
 * their shared manager. The registration below maps recipe kinds to action types.
 */
#include "battle/skill/effects/ActionDisable.h"

#include <memory>
#include <utility>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/turn/LinkSupportManager.h"

namespace Battle::Skill::Effects {

void ActionDisable::Apply(Actor& /*owner*/, Actor& target) {
  ActorStatus* status = target.status();
  if (!status) return;
  switch (type_) {
    case ActionType::All:
      status->SetActionEnabled(false, this);
      return;
    case ActionType::Attack:
      status->SetAttackEnabled(false, this);
      return;
    // With four skills, a character loses slots 1 to 3 and an enemy loses slots 0 to 3.
    case ActionType::ActiveSkills:
      // A character's slot 0 is its burst skill, which stays usable.
      for (int slot = target.IsCharacter() ? 1 : 0; slot < status->skillCount(); ++slot)
        status->SetSkillEnabled(slot, false, this);
      return;
    // The supports belong to the manager, not to the target, so all of them go off whoever the
    // target is; without a manager nothing happens.
    case ActionType::BuddySkills:
      if (LinkSupportManager* links = LinkSupportManager::Instance())
        for (int32_t i = 0; i < links->skillCount(); ++i) links->SetEnabled(i, false, this);
      return;
    case ActionType::BurstSkill:
      status->SetSkillEnabled(0, false, this);
      return;
  }
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  using K = SkillEffectType;
  using A = ActionDisable::ActionType;
  // ActionType::Attack has no recipe kind in this table, so it can only be made by constructing
  // the effect directly.
  for (auto [kind, type] : {std::pair{K::ActionDisable, A::All}, std::pair{K::ActiveSkillDisable, A::ActiveSkills},
                            std::pair{K::BuddySkillDisable, A::BuddySkills},
                            std::pair{K::BurstSkillDisable, A::BurstSkill}}) {
    // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
    const A t = type;
    ActorSkillBuilder::AddEffectCreator(kind, [t](const SkillEffectArgs&) { return std::make_shared<ActionDisable>(t); });
  }
});

}  // namespace
}  // namespace Battle::Skill::Effects
