/*
 * Owns the battle's events and hands out pointers to them through static getters that look up the
 * current instance on each call. Six events are created in Awake, so their getters give null until
 * then; the other two exist as soon as the instance does. Callers must check for null before
 * subscribing or raising.
 */
#include "battle/flow/BattleEvents.h"

namespace Battle {

void BattleEvents::Awake() {
  _onBattleStart.emplace();
  _onBattleEnd.emplace();
  _onRoundStart.emplace();
  _onRoundEnd.emplace();
  _onActorAlive.emplace();
  _onActorDead.emplace();
  Create(false, GetSceneObject());
}

namespace {
// The instance is looked up once a call: each look-up tests the slot's guard and its liveness.
template <class E>
E* Of(std::optional<E> BattleEvents::*event) {
  // Two cases end in null here: no instance, and an instance whose optional is still empty because
  // Awake has not run.
  BattleEvents* events = BattleEvents::Instance();
  std::optional<E>* kept = events ? &(events->*event) : nullptr;
  return kept && *kept ? &**kept : nullptr;
}
}  // namespace

BattleEvents::BattleEvent* BattleEvents::onBattleStart() { return Of(&BattleEvents::_onBattleStart); }
BattleEvents::BattleEvent* BattleEvents::onBattleEnd() { return Of(&BattleEvents::_onBattleEnd); }
BattleEvents::RoundEvent* BattleEvents::onRoundStart() { return Of(&BattleEvents::_onRoundStart); }
BattleEvents::RoundEvent* BattleEvents::onRoundEnd() { return Of(&BattleEvents::_onRoundEnd); }
BattleEvents::ActorEvent* BattleEvents::onActorAlive() { return Of(&BattleEvents::_onActorAlive); }
BattleEvents::ActorEvent* BattleEvents::onActorDead() { return Of(&BattleEvents::_onActorDead); }
engine::Event<>* BattleEvents::onFinishedAllBurstCharge() {
  BattleEvents* events = Instance();
  return events ? &events->_onFinishedAllBurstCharge : nullptr;
}
engine::Event<>* BattleEvents::onFinishedContinue() {
  BattleEvents* events = Instance();
  return events ? &events->_onFinishedContinue : nullptr;
}

}  // namespace Battle

namespace {
// Constructed during static initialization, which registers the type before it is needed by name.
const engine::TypeRegistration<Battle::BattleEvents> eventsType;
}  // namespace
