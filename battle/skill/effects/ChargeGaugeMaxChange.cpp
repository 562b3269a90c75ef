/*
 * Registers a creator that turns a recipe's value into a whole-number gauge maximum, which the
 * effect then hands to the target's SpecialCharger; a target without that component is left alone.
 */
#include "battle/skill/effects/ChargeGaugeMaxChange.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/SpecialCharger.h"
#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {

void ChargeGaugeMaxChange::Apply(Actor& /*owner*/, Actor& target) {
  if (auto* charger = target.GetComponent<SpecialCharger>()) charger->ChangeMaxChargeCount(changeCount_);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::ChargeGaugeMaxChange, [](const SkillEffectArgs& a) {
    // The cast drops any fraction, so 3.9 becomes 3.
    return std::make_shared<ChargeGaugeMaxChange>(static_cast<int32_t>(a.value));
  });
});

}  // namespace
}  // namespace Battle::Skill::Effects
