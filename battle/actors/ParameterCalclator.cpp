#include "battle/actors/ParameterCalclator.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorCombatContext.h"
#include "battle/actors/ParameterMath.h"
#include "battle/actors/ResonanceEffectContainer.h"
#include "engine/math/Mathf.h"

namespace Battle {

namespace {

float PassiveValue(Actor& actor, ActorParameterType type) {
  ActorStatus* status = actor.status();
  ActorParameterSet* set = status ? status->parameters() : nullptr;
  return set ? set->passiveSkillUpParameters.ValueOf(type) : PassiveSkillUpParameters::ParameterInitializeValue;
}

bool IsBursting(Actor& actor) {
  IActorCombatContext* context = IActorCombatContext::Get();
  return context && context->IsBurst(actor);
}

ResonanceEffectContainer::Info InfoOf(Actor& attacker, Actor& target, GameDefine::ElementType element) {
  ResonanceEffectContainer::Info info;
  info.attacker = &attacker;
  info.target = &target;
  info.element = element;
  return info;
}

}  // namespace

float ParameterCalclator::Neutral(float factor) { return engine::Mathf::Approximately(factor, 0.0f) ? 1.0f : factor; }

int32_t ParameterCalclator::AttackPower(Actor& attacker, Actor& target, GameDefine::ElementType element,
                                        float skillAttackRate, float attackTypeFactor) {
  ActorStatus* status = attacker.status();
  float power = status ? static_cast<float>(status->attack()) : 0.0f;
  power *= Neutral(skillAttackRate);
  power *= Neutral(attackTypeFactor);
  power *= Neutral(ResistElementRate(target, element));
  power *= Neutral(BurstAttackRate(attacker));
  power *= Neutral(ResonanceAttackPowerUpRate(attacker, target, element));
  power *= Neutral(PassiveAttackUpRate(attacker));
  return ParameterMath::Trunc(power);
}

int32_t ParameterCalclator::DefensePower(Actor& attacker, Actor& target, GameDefine::ElementType element) {
  ActorStatus* status = target.status();
  float power = status ? static_cast<float>(status->defense()) : 0.0f;
  power *= Neutral(BurstDefenceRate(target));
  power *= Neutral(DownDefenceRate(target));
  power *= Neutral(ResonanceDefencePowerUpRate(attacker, target, element));
  power *= Neutral(PassiveDefenceUpRate(target));
  return ParameterMath::Trunc(power);
}

float ParameterCalclator::ResistElementRate(Actor& target, GameDefine::ElementType element) {
  ActorStatus* status = target.status();
  ActorParameterSet* set = status ? status->parameters() : nullptr;
  const int32_t resistance = set ? set->resistElements[element] : 100;
  return (static_cast<float>(resistance) * -0.01f + 1.0f) + 1.0f;
}

float ParameterCalclator::BurstAttackRate(Actor& actor) {
  ActorStatus* status = actor.status();
  if (!status) return 1.0f;
  if (actor.IsCharacter()) return IsBursting(actor) ? status->burstAttackRate() : 1.0f;
  return status->specialState() == SpecialState::Activation ? status->activationAttackRate() : 1.0f;
}

float ParameterCalclator::BurstDefenceRate(Actor& actor) {
  ActorStatus* status = actor.status();
  if (!status) return 1.0f;
  if (actor.IsCharacter()) return IsBursting(actor) ? status->burstDefenceRate() : 1.0f;
  return status->specialState() == SpecialState::Activation ? status->activationDefenceRate() : 1.0f;
}

float ParameterCalclator::DownDefenceRate(Actor& actor) {
  if (actor.IsCharacter()) return 1.0f;
  ActorStatus* status = actor.status();
  return status && status->specialState() == SpecialState::LongDown ? status->downDefenceRate() : 1.0f;
}

float ParameterCalclator::ResonanceAttackPowerUpRate(Actor& attacker, Actor& target,
                                                     GameDefine::ElementType element) {
  ActorStatus* status = attacker.status();
  if (!status) return 1.0f;
  const ResonanceEffectContainer& container = status->resonanceEffects();
  const ResonanceEffectContainer::Info info = InfoOf(attacker, target, element);
  float rate = 1.0f;
  ActorStatus* targetStatus = target.status();
  if (targetStatus && targetStatus->shield() >= 1) rate = container.GetAttackPowerAgainstShieldUpRate(info);
  return rate * container.GetAttackPowerUpRate(info);
}

float ParameterCalclator::ResonanceDefencePowerUpRate(Actor& attacker, Actor& target,
                                                      GameDefine::ElementType element) {
  ActorStatus* status = target.status();
  if (!status) return 1.0f;
  return status->resonanceEffects().GetDefencePowerUpRate(InfoOf(attacker, target, element));
}

float ParameterCalclator::PassiveAttackUpRate(Actor& attacker) { return PassiveValue(attacker, ActorParameterType::Attack); }

float ParameterCalclator::PassiveDefenceUpRate(Actor& target) { return PassiveValue(target, ActorParameterType::Defense); }

}  // namespace Battle
