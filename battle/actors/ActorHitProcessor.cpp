/*
 * Fills the caller's HitInfo for an attack and raises onHitDamage, from which ActorHitDamage
 * carries the damage on; heals go out through onHeal.
 */
#include "battle/actors/ActorHitProcessor.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/IActorCombatPresentation.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/flow/BattleConfig.h"
#include "battle/flow/TimeStopper.h"
#include "engine/TypeRegistry.h"

namespace Battle {

bool ActorHitProcessor::ReactHit(const AttackInfo& attack, HitInfo& hit) {
  // Every field is set: no blank outcome is made and moved in first.
  hit.hit = true;
  hit.attackInfo = attack;
  hit.target = actor();
  if (ActorEvents* e = events()) e->onHitDamage().Invoke(attack);
  Actor* attacker = attack.attacker.Get();
  // An attack whose attacker is gone, or is not a player, stops no time.
  if (attacker && attacker->IsPlayer()) {
    BattleConfig* config = BattleConfig::Instance();
    TimeStopper* stopper = TimeStopper::Instance();
    if (config && stopper) {
      // The loop does not end at the first match: two entries for the attack's mode with times 0.1
      // and 0.2 call StopOn twice. Entries of zero or less are passed over.
      for (const HitStopInfo& entry : config->hitStopTimes)
        if (entry.mode == attack.hitStop && entry.time > 0.0f) stopper->StopOn(entry.time);
    }
  }
  return hit.hit;
}

void ActorHitProcessor::Damage(const AttackInfo& attack, HitInfo& hit) {
  // Wipes whatever the caller's object still held before the fields are set.
  hit = HitInfo{};
  hit.attackInfo = attack;
  hit.target = actor();
  hit.hit = true;
  if (ActorEvents* e = events()) e->onHitDamage().Invoke(attack);
}

void ActorHitProcessor::Heal(const HealInfo& heal) {
  if (ActorEvents* e = events()) e->onHeal().Invoke(heal);
  Actor* self = actor();
  Actor* healer = heal.healer.Get();
  // The voice line needs a healer who is someone else and not an enemy, so healing oneself stays
  // silent. The sound effect below does not depend on this.
  if (self && healer && healer != self && !healer->IsEnemy())
    if (IActorCombatPresentation* presentation = IActorCombatPresentation::Get())
      presentation->PlayPersonVoice(*self, PersonVoiceSituation::HitHealAbility);
  if (IActorPresentation* presentation = IActorPresentation::Get())
    presentation->PlaySE(SEIndex::SE_KESTRA_HIT_E1, true);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorHitProcessor> hitProcessorType;
}  // namespace
