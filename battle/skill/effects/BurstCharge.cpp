/*
 * Adds a corrected constant to the target's burst gauge after a chain of checks, each of which
 * ends the effect silently. The checks on the burst skill and forced activation look at the
 * target, while the resistance check looks at the owner and its current aim.
 */
#include "battle/skill/effects/BurstCharge.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/ForceActivation.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/EffectSupport.h"
#include "battle/turn/BurstGaugeUtility.h"

namespace Battle::Skill::Effects {

void BurstCharge::Apply(Actor& owner, Actor& target) {
  ActorStatus* status = target.status();
  if (!status) return;
  const SkillStatus* burst = status->skill(0);
  // A missing or disabled burst skill blocks the charge unless allBurstCharging is set.
  if (!(burst && burst->enabled()) && !status->allBurstCharging) return;
  // No charge is given while an enabled forced activation has its burst ability on.
  if (const auto* force = target.GetComponent<ForceActivation>(); force && force->Enabled() && force->burstAbilityEnable())
    return;
  // A character aiming at an enemy that resists its attack form charges nobody.
  if (Actor* aimed = owner.Target(); owner.IsCharacter() && aimed && aimed->IsEnemy() &&
                                     BattleCalculator::IsSpecialResistant(owner, *aimed))
    return;
  // An amount of 10 with a correction of 1.5 adds 15.
  Burst::BurstGaugeUtility::AddConstant(Support::GaugeOf(target), amount_ * status->burstGaugeCorrection());
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::BurstCharge,
                                      [](const SkillEffectArgs& a) { return std::make_shared<BurstCharge>(a.value); });
});

}  // namespace
}  // namespace Battle::Skill::Effects
