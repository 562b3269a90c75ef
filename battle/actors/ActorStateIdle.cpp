#include "battle/actors/ActorStateIdle.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/actors/PooledFunctor.h"
#include "engine/TypeRegistry.h"

namespace Battle {
namespace {

using Token = engine::Event<>::Token;

// The listener of one idle entry, holding the token its Add returned. Too large for a handler's
// own storage, it is held on the heap by each handler made of it; it comes from the engine's pool.
struct ReplayIdleAtCutScene : PooledFunctor {
  engine::Ref<Actor> owner;
  Token token = 0;

  void operator()() const {
    if (IActorPresentation* p = IActorPresentation::Get()) p->onPlayCutScene().Remove(token);
    if (!owner) return;
    ActorAnimation* anime = owner->anime();
    if (anime && !anime->playedImmediatelyAfter())
      anime->Play(anime->GetIdleMotionState(), false, false, BalancerMode::Normal, 0.0f, 0.0f);
  }
};

}  // namespace

void ActorStateIdle::OnStateEnter() {
  Actor* a = actor();
  if (!a || a->blockIddle) return;
  if (IActorPresentation* presentation = IActorPresentation::Get()) {
    // One listener per entry: it takes itself off when it runs, whatever the state is by then.
    engine::Event<>& cutScene = presentation->onPlayCutScene();
    cutScene.Add(ReplayIdleAtCutScene{{}, engine::Ref<Actor>(a), cutScene.NextToken()});
  }
  a->SetGoActive(true);
  if (ActorAnimation* anime = a->anime())
    anime->Play(anime->GetIdleMotionState(), false, false, BalancerMode::Normal, 0.0f, -1.0f);
}

MotionState ActorStateIdle::motionState() {
  Actor* a = actor();
  ActorAnimation* anime = a ? a->anime() : nullptr;
  return anime ? anime->currentState() : MotionState::None;
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateIdle> stateType;
}  // namespace
