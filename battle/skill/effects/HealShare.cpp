/*
 * Registers two recipe kinds that differ only in direction and sets up heal sharing between owner
 * and target. The share is placed on the target's ActorStatus in both directions, even when the
 * owner is the receiver.
 */
#include "battle/skill/effects/HealShare.h"

#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/Heal.h"

namespace Battle::Skill::Effects {

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::HealForward, [](const SkillEffectArgs& a) {
    return std::make_shared<HealShare>(a.value, true, a.valueLowerLimit, a.valueUpperLimit);
  });
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::HealBackward, [](const SkillEffectArgs& a) {
    return std::make_shared<HealShare>(a.value, false, a.valueLowerLimit, a.valueUpperLimit);
  });
});

}  // namespace

HealShare::HealShare(float rate, bool forward, float healLowerLimit, float healUpperLimit)
    : ActorSkillEffect(false),
      rate_(rate),
      forward_(forward),
      healLowerLimit_(healLowerLimit),
      healUpperLimit_(healUpperLimit) {}

void HealShare::Apply(Actor& owner, Actor& target) {
  // An actor cannot share heals with itself, so an effect aimed at its own owner ends here.
  if (&owner == &target) return;
  ActorStatus* status = target.status();
  if (!status) return;
  // Both factors belong to the target, also for a backward share where the owner receives.
  const float healRate = Heal::HealRateFactor(target);
  const float upperLimit = healUpperLimit_ * Heal::HealUpperLimitFactor(target);
  Actor* source = forward_ ? &owner : &target;
  Actor* receiver = forward_ ? &target : &owner;
  // The stored rate stays a percentage and is divided only here: 30 is passed as 0.3.
  status->ShareHeal(source, receiver, rate_ / 100.0f, healRate, healLowerLimit_, upperLimit, this);
}

}  // namespace Battle::Skill::Effects
