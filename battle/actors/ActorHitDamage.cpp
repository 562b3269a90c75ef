/*
 * Listens to the actor's onHitDamage from Start to OnDestroy, and for each hit chooses the motion
 * and state before raising onDamage with the same attack. A down takes precedence over a stumble.
 */
#include "battle/actors/ActorHitDamage.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/IActorCombatPresentation.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void ActorHitDamage::Start() {
  if (ActorEvents* e = events()) {
    // Removing first keeps the subscription single if Start runs again; a second one would react
    // to each hit twice.
    e->onHitDamage().Remove(this, &ActorHitDamage::ReactHit);
    e->onHitDamage().Add(this, &ActorHitDamage::ReactHit);
  }
}

void ActorHitDamage::OnDestroy() {
  if (ActorEvents* e = events()) e->onHitDamage().Remove(this, &ActorHitDamage::ReactHit);
  ActorBehaviour::OnDestroy();
}

void ActorHitDamage::ReactHit(const AttackInfo& attack) {
  Actor* self = actor();
  IActorCombatPresentation* presentation = IActorCombatPresentation::Get();
  const auto play = [this](MotionState state, bool absorbOffset) {
    // Played without lockPass, so a held playLock suppresses the motion while the state below
    // still changes. The -1 selects the configured transition.
    if (ActorAnimation* animation = anime()) animation->Play(state, false, absorbOffset, BalancerMode::Normal, 0.0f, -1.0f);
  };
  // Unlike the stumble, a down consults neither IsReactHit nor IsSuperArmor.
  if (attack.down) {
    if (presentation && self) presentation->CutAction(*self);
    play(MotionState::Down, false);
    if (ActorStateMachine* machine = stateMachine()) machine->SetState(ActorState::Down);
    if (presentation)
      if (Actor* target = attack.target.Get()) presentation->GenerateDownText(*target);
  } else if (self && attack.stumbleType != StumbleType::None && self->IsReactHit() && !self->IsSuperArmor(attack)) {
    // The stumble is read first: a hit without one staggers nobody, so it asks nothing of the actor.
    if (presentation) presentation->CutAction(*self);
    switch (attack.stumbleType) {
      case StumbleType::Blow:
        play(MotionState::DamageBlow, true);
        break;
      case StumbleType::Heavy:
        play(MotionState::DamageBig, false);
        break;
      // None was ruled out above, so this takes the remaining stumble types.
      default:
        play(MotionState::Damage, false);
        break;
    }
    if (ActorStateMachine* machine = stateMachine()) machine->SetState(ActorState::Damage);
  }
  // Outside both branches, so an actor whose super armor hides the stagger still has the damage
  // passed on.
  if (ActorEvents* e = events()) e->onDamage().Invoke(attack);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorHitDamage> hitDamageType;
}  // namespace
