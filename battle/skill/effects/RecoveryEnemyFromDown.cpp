/*
 * Works from the owner alone: the target passed in is ignored and the allies come from the actor
 * manager. Apply lists them first, then handles each ally that is still alive and down: it empties
 * the owner's gauge, ends the down and heals.
 */
#include "battle/skill/effects/RecoveryEnemyFromDown.h"

#include <vector>

#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/SpecialAction.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/Heal.h"
#include "battle/turn/BurstGauge.h"

namespace Battle::Skill::Effects {

namespace {

// An actor without a status counts as not being down.
bool InLongDown(Actor& actor) {
  ActorStatus* status = actor.status();
  return status && status->specialState() == SpecialState::LongDown;
}

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::RecoverEnemyFromDown, [](const SkillEffectArgs& a) {
    return std::make_shared<RecoveryEnemyFromDown>(a.valueType, a.value, a.valueLowerLimit, a.valueUpperLimit);
  });
});

}  // namespace

RecoveryEnemyFromDown::RecoveryEnemyFromDown(ValueType valueType, float value, float healLowerLimit,
                                             float healUpperLimit)
    : ActorSkillEffect(false),
      valueType_(valueType),
      value_(value),
      healLowerLimit_(healLowerLimit),
      healUpperLimit_(healUpperLimit) {}

void RecoveryEnemyFromDown::Apply(Actor& owner, Actor& /*target*/, float weight) {
  if (!owner.IsEnemy() || InLongDown(owner)) return;
  const ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  // Taken first: waking and healing must not disturb the walk over the registry.
  std::vector<engine::Ref<Actor>> allies;
  // The false keeps the owner in the list, but the loop passes over it while it is not in a long
  // down.
  for (Actor* ally : manager->GetAllies(owner, false)) allies.emplace_back(ally);
  for (const auto& ref : allies) {
    Actor* ally = ref.Get();
    // The state is tested here, not while listing, because handling one ally may change or remove
    // another.
    if (!ally || ally->IsDead() || !InLongDown(*ally)) continue;
    ActorStatus* status = ally->status();
    if (!status || status->hp() <= 0) continue;
    // Set inside the loop so that the owner keeps its gauge when there is nobody to wake.
    if (auto* gauge = Burst::BurstGauge::Of(owner.BurstGauge())) gauge->SetValue(0.0f);
    if (auto* special = ally->GetComponent<SpecialAction>()) special->RecoveryLongDownInstant();
    // The weight scales the value but neither limit; the ally's own factor scales only the upper
    // one.
    const HealInfo heal = BattleCalculator::Heal(owner, *ally, value_ * weight, static_cast<DamageValueType>(valueType_),
                                                 Heal::HealRateFactor(*ally), healLowerLimit_,
                                                 healUpperLimit_ * Heal::HealUpperLimitFactor(*ally));
    ally->Heal(heal, false);
  }
}

}  // namespace Battle::Skill::Effects
