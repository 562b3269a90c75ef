#include "battle/actors/ActorStateIdle.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/IActorPresentation.h"
#include "engine/TypeRegistry.h"
#include "platform/PooledAllocator.h"

namespace Battle {

void ActorStateIdle::OnStateEnter() {
  Actor* a = actor();
  if (!a || a->blockIddle) return;
  if (IActorPresentation* presentation = IActorPresentation::Get()) {
    engine::Ref<Actor> owner(a);
    // One listener per entry: it takes itself off when it runs, whatever the state is by then.
    using Token = engine::Event<>::Token;
    auto token = std::allocate_shared<Token>(platform::PooledAllocator<Token>{}, 0);
    *token = presentation->onPlayCutScene().Add([owner, token] {
      if (IActorPresentation* p = IActorPresentation::Get()) p->onPlayCutScene().Remove(*token);
      if (!owner) return;
      ActorAnimation* anime = owner->anime();
      if (anime && !anime->playedImmediatelyAfter())
        anime->Play(anime->GetIdleMotionState(), false, false, BalancerMode::Normal, 0.0f, 0.0f);
    });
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
