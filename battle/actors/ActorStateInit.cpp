#include "battle/actors/ActorStateInit.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorBattleContext.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void ActorStateInit::OnStateEnter() {
  Actor* a = actor();
  ActorStatus* status = a ? a->status() : nullptr;
  setUpWithoutHp_ = status && status->hp() <= 0 && !status->undead();
  appearanceTold_ = false;
  if (ActorStateMachine* m = machine()) m->InstallDeathCheck();
}

void ActorStateInit::OnStateUpdate() {
  IActorBattleContext* battle = IActorBattleContext::Get();
  Actor* a = actor();
  if (!battle || !a) return;
  // Asked once a frame, and again only after a call that may move the round on.
  RoundState round = battle->roundState();
  // Dead once the round's main part listens for deaths, so a side made only of such actors
  // has fallen; it never appears, idles or acts.
  if (setUpWithoutHp_) {
    // A boss's round start waits for its appearance; one that never appears lets it go on.
    if (!appearanceTold_ && round == RoundState::Start && a->Type() == ActorType::Boss)
      if (ActorEvents* e = a->events(); e && !e->onAppearFinish().Empty()) {
        appearanceTold_ = true;
        e->onAppearFinish().Invoke();
        round = battle->roundState();
      }
    if (round == RoundState::Main) SetState(ActorState::Dead);
    return;
  }
  if (round == RoundState::Start && a->Type() == ActorType::Boss) {
    SetState(ActorState::Appear);
    round = battle->roundState();
  }
  if (round == RoundState::Main) SetNeutralState();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateInit> stateType;
}  // namespace
