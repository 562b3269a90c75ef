/*
 * Keeps a charge count that rises at turn ends and returns to zero when the actor invokes its
 * special ability. Initialize ties it to the turn manager and the actor's events, and OnDestroy
 * takes both listeners off again. The _chargeable flag carries the effect of a Reset over to the
 * next turn end.
 */
#include "battle/actors/SpecialCharger.h"

#include <algorithm>

#include "app/GameDefine.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ISpecialStateRules.h"
#include "battle/turn/ITurnManager.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void SpecialCharger::Initialize(Actor* actor, bool withEvents) {
  if (!actor || actor->ChargeTurn() < 1) {
    SetEnabled(false);
    return;
  }
  actor_ = actor;
  _max.SetValue(actor->ChargeTurn());
  // Without events the charge does not advance by itself; the skill listener below is added either
  // way.
  if (withEvents)
    if (ITurnManager* turns = ITurnManager::Get()) {
      turns->onEndTurn().Remove(this, &SpecialCharger::OnEndTurn);
      turns->onEndTurn().Add(this, &SpecialCharger::OnEndTurn);
    }
  _chargeable = true;
  if (ActorEvents* e = actor->events()) {
    // Set up again at every death finish: the old registration goes first.
    e->onInvokeSkill().Remove(this, &SpecialCharger::OnInvokeSkill);
    e->onInvokeSkill().Add(this, &SpecialCharger::OnInvokeSkill);
  }
}

void SpecialCharger::OnInvokeSkill(Skill::ISkill* /*skill*/, int32_t /*index*/) {
  ISpecialStateRules* rules = ISpecialStateRules::Get();
  const auto division = rules ? rules->ExecutingSkillDivision(actor_.Get()) : std::nullopt;
  // An empty division compares unequal, so missing rules leave the charge alone.
  if (division == SkillDivision::EnemySpecialAbility) Reset();
}

void SpecialCharger::Reset() {
  _chargeable = false;
  _current.SetValue(0);
}

void SpecialCharger::OnEndTurn(int32_t /*turn*/, bool instant) {
  if (instant || !Enabled()) return;
  // After a Reset in turn 4, the end of turn 4 only sets the flag again, and the end of turn 5
  // counts 1.
  if (!_chargeable) {
    _chargeable = true;
    return;
  }
  if (current() < max()) _current.SetValue(current() + 1);
}

void SpecialCharger::ChangeMaxChargeCount(int32_t changeCount) {
  if (changeCount == max()) return;
  // Never below 1, since isCharged needs a positive maximum.
  _max.SetValue(std::clamp(changeCount, 1, GameDefine::GAMEDEFINE::ChargeGaugeMaxCount));
  // Charge above the new maximum is lost: 4 becomes 3 when the maximum becomes 3.
  _current.SetValue(std::min(current(), max()));
}

void SpecialCharger::OnDestroy() {
  if (ITurnManager* turns = ITurnManager::Get()) turns->onEndTurn().Remove(this, &SpecialCharger::OnEndTurn);
  if (actor_)
    if (ActorEvents* e = actor_->events()) e->onInvokeSkill().Remove(this, &SpecialCharger::OnInvokeSkill);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::SpecialCharger> chargerType;
}  // namespace
