#include "battle/actors/ActorStateMachine.h"

#include <typeinfo>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "engine/SiblingCache.h"
#include "engine/TypeRegistry.h"

namespace Battle {

Actor* ActorStateBehaviour::actor() {
  if (!actor_)
    if (engine::SceneObject* owner = sceneObject()) actor_ = owner->GetComponent<Actor>();
  return actor_.Get();
}

ActorStateMachine* ActorStateBehaviour::machine() {
  StateMachine<ActorState>* m = stateMachine();
  if (!m) return nullptr;
  // An actor's machine is of this very type: a cast would walk the class graph to say so.
  if (typeid(*m) == typeid(ActorStateMachine)) return static_cast<ActorStateMachine*>(m);
  return dynamic_cast<ActorStateMachine*>(m);
}

Actor* ActorStateMachine::actor() { return engine::CachedSibling(*this, actor_); }

void ActorStateMachine::InstallDeathCheck() {
  if (!deathCheck_.empty()) return;
  Actor* a = actor();
  ActorStatus* status = a ? a->status() : nullptr;
  if (!status) return;
  engine::Ref<ActorStateMachine> self(this);
  engine::Ref<ActorStatus> statusRef(status);
  deathCheck_.reserve(2);  // both at once, rather than growing by one
  deathCheck_.push_back(status->observableHp().Subscribe([self, statusRef](int32_t) {
    if (self && statusRef && !statusRef->undead()) self->CheckDead();
  }));
  // Only the undead flag's fall matters, told straight to the check rather than through a filter.
  deathCheck_.push_back(status->observableUndead().Subscribe([self](bool on) {
    if (!on && self) self->CheckDead();
  }));
}

void ActorStateMachine::CheckDead() {
  Actor* a = actor();
  ActorStatus* status = a ? a->status() : nullptr;
  if (!status) return;
  if (status->hp() > 0 || status->undead()) return;
  const ActorState current = CurrentState();
  if (current == ActorState::Init || current == ActorState::DeadWait || current == ActorState::Dead) return;
  SetState(ActorState::DeadWait);
  const auto& lastHit = a->LastHit();
  if (!lastHit) return;
  if (Actor* attacker = lastHit->attackInfo.attacker.Get())
    if (ActorEvents* e = attacker->events()) e->onKillEnemy().Invoke(*lastHit);
}

void ActorStateMachine::OnDestroy() {
  for (auto& s : deathCheck_) s.Dispose();
  deathCheck_.clear();
  ConfiguredStateMachine::OnDestroy();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateMachine> machineType;
}  // namespace
