/*
 * Calculates a poison hit and leaves it on the target's ailment component instead of dealing it
 * here. Apply gives up early when the target has no living opponent or no such component, so
 * nothing is calculated then.
 */
#include "battle/skill/effects/PoisonDamage.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/StatusAilmentAction.h"
#include "battle/flow/SystemParameter.h"
#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {

namespace {

// Opponents are looked up from the target's side, not the owner's. Without a manager the answer is
// false, so no poison is stored.
bool HasLivingOpponent(const Actor& target) {
  const ActorManager* manager = ActorManager::Instance();
  if (!manager) return false;
  for (Actor* opponent : manager->GetOpponents(target)) {
    ActorStatus* status = opponent->status();
    if (status && status->hp() > 0) return true;
  }
  return false;
}

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::PoisonDamage,
                                      [](const SkillEffectArgs& a) { return std::make_shared<PoisonDamage>(a.value); });
});

}  // namespace

PoisonDamage::PoisonDamage(float value) : ActorSkillEffect(false), value_(value) {}

void PoisonDamage::Apply(Actor& owner, Actor& target, float weight) {
  // With nobody left to fight, a pending poison hit would only land after the battle is decided.
  if (!HasLivingOpponent(target)) return;
  auto* ailments = target.GetComponent<StatusAilmentAction>();
  if (!ailments) return;
  // The value is passed as a MaxRate amount without an element, and the system-wide poison limit
  // goes in with it.
  const AttackInfo poison = BattleCalculator::Damage(
      owner, target, value_, weight, static_cast<float>(SystemParameter::poisonDamageUpperLimit()), {}, true,
      DamageType::StatusAilment, GameDefine::ElementType::None, DamageValueType::MaxRate, false, false, false);
  ailments->SetPoisonAttackInfo(poison);
}

}  // namespace Battle::Skill::Effects
