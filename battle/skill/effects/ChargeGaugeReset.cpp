/*
 * Registers a creator that ignores the recipe's arguments, and sets the current count of the
 * target's SpecialCharger to 0 when the effect is applied.
 */
#include "battle/skill/effects/ChargeGaugeReset.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/SpecialCharger.h"
#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {

void ChargeGaugeReset::Apply(Actor& /*owner*/, Actor& target) {
  // An actor without a SpecialCharger has no count to clear and is skipped.
  if (auto* charger = target.GetComponent<SpecialCharger>()) charger->SetCurrent(0);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::ChargeGaugeReset,
                                      [](const SkillEffectArgs&) { return std::make_shared<ChargeGaugeReset>(); });
});

}  // namespace
}  // namespace Battle::Skill::Effects
