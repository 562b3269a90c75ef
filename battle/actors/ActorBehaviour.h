#pragma once
// Base of every per-actor component: finds each sibling component once and keeps it; a kept
// component that was destroyed counts as none and is looked up again.
#include "engine/Object.h"
#include "foundation/behaviours/CachedBehaviour.h"

namespace Battle {

class Actor;
class ActorAnimation;
class ActorEvents;
class ActorStateMachine;
class ActorStatus;
class BattleCommandHolder;

class ActorBehaviour : public foundation::CachedBehaviour {
 public:
  // Inline while the kept one lives: the actors' hot paths ask for their siblings all the time.
  Actor* actor() { return Kept(actor_, &ActorBehaviour::FindActor); }
  ActorStatus* status() { return Kept(status_, &ActorBehaviour::FindStatus); }
  ActorEvents* events() { return Kept(events_, &ActorBehaviour::FindEvents); }
  ActorAnimation* anime() { return Kept(anime_, &ActorBehaviour::FindAnime); }
  ActorStateMachine* stateMachine() { return Kept(stateMachine_, &ActorBehaviour::FindStateMachine); }
  BattleCommandHolder* commands() { return Kept(commands_, &ActorBehaviour::FindCommands); }

 protected:
  ActorBehaviour() = default;
  // Takes the kept state machine along, so a half-destroyed actor never keeps running states.
  void OnDestroy() override;

 private:
  template <class T>
  T* Kept(const engine::Ref<T>& slot, T* (ActorBehaviour::*find)()) {
    if (T* kept = slot.Get()) return kept;
    return (this->*find)();
  }
  Actor* FindActor();
  ActorStatus* FindStatus();
  ActorEvents* FindEvents();
  ActorAnimation* FindAnime();
  ActorStateMachine* FindStateMachine();
  BattleCommandHolder* FindCommands();

  engine::Ref<Actor> actor_;
  engine::Ref<ActorStatus> status_;
  engine::Ref<ActorEvents> events_;
  engine::Ref<ActorAnimation> anime_;
  engine::Ref<ActorStateMachine> stateMachine_;
  engine::Ref<BattleCommandHolder> commands_;
};

}  // namespace Battle
