#include "battle/actors/ParameterCalclator.h"

#include <limits>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorCombatContext.h"
#include "battle/actors/ParameterMath.h"
#include "battle/actors/ResonanceEffectContainer.h"

namespace Battle {

namespace {

// Each rate from the actor's status as found once by the power that asks: a damage step reads
// both sides' statuses a dozen times.
float PassiveValue(ActorStatus* status, ActorParameterType type) {
  ActorParameterSet* set = status ? status->parameters() : nullptr;
  return set ? set->passiveSkillUpParameters.ValueOf(type) : PassiveSkillUpParameters::ParameterInitializeValue;
}

bool IsBursting(Actor& actor) {
  IActorCombatContext* context = IActorCombatContext::Get();
  return context && context->IsBurst(actor);
}

float ResistElementRateOf(ActorStatus* status, GameDefine::ElementType element) {
  ActorParameterSet* set = status ? status->parameters() : nullptr;
  const int32_t resistance = set ? set->resistElements[element] : 100;
  return (static_cast<float>(resistance) * -0.01f + 1.0f) + 1.0f;
}

float BurstAttackRateOf(Actor& actor, ActorStatus* status) {
  if (!status) return 1.0f;
  if (actor.IsCharacter()) return IsBursting(actor) ? status->burstAttackRate() : 1.0f;
  return status->specialState() == SpecialState::Activation ? status->activationAttackRate() : 1.0f;
}

float BurstDefenceRateOf(Actor& actor, ActorStatus* status) {
  if (!status) return 1.0f;
  if (actor.IsCharacter()) return IsBursting(actor) ? status->burstDefenceRate() : 1.0f;
  return status->specialState() == SpecialState::Activation ? status->activationDefenceRate() : 1.0f;
}

float DownDefenceRateOf(Actor& actor, ActorStatus* status) {
  if (actor.IsCharacter()) return 1.0f;
  return status && status->specialState() == SpecialState::LongDown ? status->downDefenceRate() : 1.0f;
}

// The rates read neither side nor the element, so no Info is built to ask them; an actor without
// resonance effects has every rate 1.
float ResonanceAttackRateOf(ActorStatus* status, ActorStatus* targetStatus) {
  if (!status) return 1.0f;
  const ResonanceEffectContainer& container = status->resonanceEffects();
  if (container.effects().empty()) return 1.0f;
  float rate = 1.0f;
  if (targetStatus && targetStatus->shield() >= 1)
    rate = container.GetRateForParameter(ResonanceEffectTargetParameter::DamageAttackAgainstShield);
  return rate * container.GetRateForParameter(ResonanceEffectTargetParameter::DamageAttack);
}

float ResonanceDefenceRateOf(ActorStatus* targetStatus) {
  if (!targetStatus) return 1.0f;
  const ResonanceEffectContainer& container = targetStatus->resonanceEffects();
  if (container.effects().empty()) return 1.0f;
  return container.GetRateForParameter(ResonanceEffectTargetParameter::DamageDefense);
}

// Below this a factor is about 0: Approximately(f, 0) holds exactly for |f| < 8 x the smallest
// denormal, since 1e-6 x |f| never reaches |f|.
constexpr float kAboutZero = std::numeric_limits<float>::denorm_min() * 8.0f;

// A factor of exactly 1 leaves every power as it is, so it is not multiplied in: the rates that
// do not apply (no burst, no resonance, no passive) fold away where they are known to be 1.
void MultiplyBy(float& power, float factor) {
  if (factor != 1.0f) power *= ParameterCalclator::Neutral(factor);
}

}  // namespace

float ParameterCalclator::Neutral(float factor) {
  const float magnitude = factor < 0.0f ? -factor : factor;
  return magnitude < kAboutZero ? 1.0f : factor;
}

int32_t ParameterCalclator::AttackPower(Actor& attacker, Actor& target, GameDefine::ElementType element,
                                        float skillAttackRate, float attackTypeFactor) {
  ActorStatus* status = attacker.status();
  ActorStatus* targetStatus = target.status();
  float power = status ? static_cast<float>(status->attack()) : 0.0f;
  MultiplyBy(power, skillAttackRate);
  MultiplyBy(power, attackTypeFactor);
  MultiplyBy(power, ResistElementRateOf(targetStatus, element));
  MultiplyBy(power, BurstAttackRateOf(attacker, status));
  MultiplyBy(power, ResonanceAttackRateOf(status, targetStatus));
  MultiplyBy(power, PassiveValue(status, ActorParameterType::Attack));
  return ParameterMath::Trunc(power);
}

int32_t ParameterCalclator::DefensePower(Actor& /*attacker*/, Actor& target, GameDefine::ElementType /*element*/) {
  ActorStatus* status = target.status();
  float power = status ? static_cast<float>(status->defense()) : 0.0f;
  MultiplyBy(power, BurstDefenceRateOf(target, status));
  MultiplyBy(power, DownDefenceRateOf(target, status));
  MultiplyBy(power, ResonanceDefenceRateOf(status));
  MultiplyBy(power, PassiveValue(status, ActorParameterType::Defense));
  return ParameterMath::Trunc(power);
}

float ParameterCalclator::ResistElementRate(Actor& target, GameDefine::ElementType element) {
  return ResistElementRateOf(target.status(), element);
}

float ParameterCalclator::BurstAttackRate(Actor& actor) { return BurstAttackRateOf(actor, actor.status()); }

float ParameterCalclator::BurstDefenceRate(Actor& actor) { return BurstDefenceRateOf(actor, actor.status()); }

float ParameterCalclator::DownDefenceRate(Actor& actor) {
  return DownDefenceRateOf(actor, actor.IsCharacter() ? nullptr : actor.status());
}

float ParameterCalclator::ResonanceAttackPowerUpRate(Actor& attacker, Actor& target,
                                                     GameDefine::ElementType /*element*/) {
  ActorStatus* status = attacker.status();
  return ResonanceAttackRateOf(status, status ? target.status() : nullptr);
}

float ParameterCalclator::ResonanceDefencePowerUpRate(Actor& /*attacker*/, Actor& target,
                                                      GameDefine::ElementType /*element*/) {
  return ResonanceDefenceRateOf(target.status());
}

float ParameterCalclator::PassiveAttackUpRate(Actor& attacker) {
  return PassiveValue(attacker.status(), ActorParameterType::Attack);
}

float ParameterCalclator::PassiveDefenceUpRate(Actor& target) {
  return PassiveValue(target.status(), ActorParameterType::Defense);
}

}  // namespace Battle
