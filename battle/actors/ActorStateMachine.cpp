#include "battle/actors/ActorStateMachine.h"

#include <type_traits>
#include <typeinfo>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "engine/SiblingCache.h"
#include "engine/TypeRegistry.h"

namespace Battle {

Actor* ActorStateBehaviour::FindActor() {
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

namespace {

// The death check's listeners hold plain pointers, so that a handler keeps them in its own
// storage instead of allocating. The machine disposes both subscriptions when it is destroyed
// (and when it is freed, should it never have woken), before its references die; the status is
// alive whenever its own properties tell a value. Asking each whether it is still alive then
// answers what a reference to it would.
struct CheckDeadOnHp {
  ActorStateMachine* machine;
  ActorStatus* status;
  // Most changes leave hit points above 0: the check would only find that out, reading this very
  // status through the actor.
  void operator()(int32_t) const {
    if (machine->IsAlive() && status->IsAlive() && !status->undead() && status->hp() <= 0) machine->CheckDead();
  }
};
// Only the undead flag's fall matters, told straight to the check rather than through a filter.
struct CheckDeadOnUndeadFall {
  ActorStateMachine* machine;
  void operator()(bool on) const {
    if (!on && machine->IsAlive()) machine->CheckDead();
  }
};
static_assert(std::is_trivially_copyable_v<CheckDeadOnHp> && sizeof(CheckDeadOnHp) <= 16);

}  // namespace

void ActorStateMachine::InstallDeathCheck() {
  if (deathCheckInstalled_) return;
  Actor* a = actor();
  ActorStatus* status = a ? a->status() : nullptr;
  if (!status) return;
  // On the properties themselves: an observable made only to subscribe through would be made
  // and dropped for every actor.
  deathCheck_[0] = status->hpProperty().Subscribe(CheckDeadOnHp{this, status});
  deathCheckInstalled_ = true;
  deathCheck_[1] = status->undeadProperty().Subscribe(CheckDeadOnUndeadFall{this});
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

ActorStateMachine::~ActorStateMachine() {
  for (auto& s : deathCheck_) s.Dispose();
}

void ActorStateMachine::OnDestroy() {
  for (auto& s : deathCheck_) s.Dispose();
  deathCheck_ = {};
  deathCheckInstalled_ = false;
  ConfiguredStateMachine::OnDestroy();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateMachine> machineType;
}  // namespace
