/*
 * Moves hp from the owner to its current target and brings that target back with it. The owner's
 * payment is worked out and deducted first, then passed as a fixed heal through BattleCalculator,
 * whose result sets the hp for Reborn. The start and finish events bracket the whole exchange.
 */
#include "battle/skill/effects/LinkAid.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/ParameterMath.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/Heal.h"

namespace Battle::Skill::Effects {

namespace {

float PassiveHealRate(Actor& actor) {
  ActorStatus* status = actor.status();
  ActorParameterSet* parameters = status ? status->parameters() : nullptr;
  const FloatActorParameter* rate =
      parameters ? parameters->passiveSkillUpParameters[ActorParameterType::HealRate] : nullptr;
  // Without a status, parameter set or heal-rate entry the rate falls back to the initial value,
  // so the heal is still computed.
  return rate ? rate->floatValue() : PassiveSkillUpParameters::ParameterInitializeValue;
}

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::LinkAid,
                                      [](const SkillEffectArgs& a) { return std::make_shared<LinkAid>(a.value); });
});

}  // namespace

LinkAid::LinkAid(float value) : ActorSkillEffect(true), value_(value / 100.0f) {}

void LinkAid::Apply(Actor& owner, Actor& /*target*/) {
  // Without a current target there is nobody to bring back, and the owner pays nothing.
  Actor* aided = owner.Target();
  if (!aided) return;
  if (ActorEvents* events = owner.events()) events->onStartLinkAid().Invoke();
  // An owner with less than 2 hp, or without a status, pays nothing, yet the heal is still based
  // on 1.
  int32_t amount = 1;
  if (ActorStatus* status = owner.status(); status && status->hp() >= 2) {
    // At 50 percent, 101 hp gives floor(50.5) = 50 and leaves 51; at 100 percent the clamp stops
    // at 100 and leaves 1.
    const int32_t hp = status->hp();
    // The owner keeps at least 1 hp whatever the percentage.
    amount = std::clamp(ParameterMath::Trunc(std::floor(static_cast<double>(hp) * value_)), 0, hp - 1);
    status->SetHp(hp - amount);
  }
  const float healRate = PassiveHealRate(*aided) * Heal::HealRateFactor(*aided);
  const HealInfo heal = BattleCalculator::Heal(owner, *aided, static_cast<float>(amount), DamageValueType::Fixed,
                                               healRate, 0.0f, 0.0f);
  aided->Reborn(heal.heal);
  if (ActorEvents* events = owner.events()) events->onFinishedLinkAid().Invoke();
}

}  // namespace Battle::Skill::Effects
