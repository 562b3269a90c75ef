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
template <class E>
E* Of(std::optional<E>& event) {
  return event ? &*event : nullptr;
}
}  // namespace

BattleEvents::BattleEvent* BattleEvents::onBattleStart() { return Instance() ? Of(Instance()->_onBattleStart) : nullptr; }
BattleEvents::BattleEvent* BattleEvents::onBattleEnd() { return Instance() ? Of(Instance()->_onBattleEnd) : nullptr; }
BattleEvents::RoundEvent* BattleEvents::onRoundStart() { return Instance() ? Of(Instance()->_onRoundStart) : nullptr; }
BattleEvents::RoundEvent* BattleEvents::onRoundEnd() { return Instance() ? Of(Instance()->_onRoundEnd) : nullptr; }
BattleEvents::ActorEvent* BattleEvents::onActorAlive() { return Instance() ? Of(Instance()->_onActorAlive) : nullptr; }
BattleEvents::ActorEvent* BattleEvents::onActorDead() { return Instance() ? Of(Instance()->_onActorDead) : nullptr; }
engine::Event<>* BattleEvents::onFinishedAllBurstCharge() {
  return Instance() ? &Instance()->_onFinishedAllBurstCharge : nullptr;
}
engine::Event<>* BattleEvents::onFinishedContinue() { return Instance() ? &Instance()->_onFinishedContinue : nullptr; }

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::BattleEvents> eventsType;
}  // namespace
