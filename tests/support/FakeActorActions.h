#pragma once
// A stand-in for the presentation's action player: it records each action it is asked to play
// and ends the script after real battle time (or cancels it at once when the action is refused),
// raising the actor's script-end events as the real player does.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/IActorActions.h"
#include "battle/flow/WaitBattleTime.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace Battle::testing {

class FakeActorActions : public IActorActions {
 public:
  struct Played {
    Actor* actor;
    std::string what;  // "attack", "skill", "link", "passive"
    int32_t index;
    bool force;
    bool allBurst;
    int64_t frame;
  };

  void Attack(Actor& actor) override { Play(actor, "attack", 0, false, false); }
  void ActiveSkill(Actor& actor, int32_t index, bool force, bool allBurst) override {
    Play(actor, "skill", index, force, allBurst);
  }
  void LinkSupport(Actor& actor, int32_t index, bool force) override { Play(actor, "link", index, force, false); }
  void PassiveSkill(Actor& actor, int32_t index, bool noDirection) override {
    Play(actor, "passive", index, noDirection, false);
  }

  static FakeActorActions& Install() {
    auto fake = std::make_shared<FakeActorActions>();
    app::ServiceSlot<IActorActions>::Set(fake);
    return *fake;
  }

  // Battle seconds a script plays; below 0 it plays until the test ends it.
  float scriptSeconds = 1.0f;
  // Actors whose actions cannot start: their script is cancelled at once.
  std::vector<Actor*> refused;
  std::vector<Played> played;

  static void Finish(Actor* actor) {
    if (ActorEvents* e = actor ? actor->events() : nullptr) e->onFinishScript().Invoke(nullptr);
  }

 private:
  void Play(Actor& actor, const char* what, int32_t index, bool force, bool allBurst) {
    played.push_back({&actor, what, index, force, allBurst, engine::Time::FrameCount()});
    for (Actor* r : refused)
      if (r == &actor) {
        if (ActorEvents* e = actor.events()) e->onCancelScript().Invoke(nullptr);
        return;
      }
    // The real player puts the actor into its action state before the script plays.
    if (ActorStateMachine* machine = actor.stateMachine()) machine->SetState(ActorState::Action);
    if (scriptSeconds >= 0) actor.StartRoutine(FinishAfter(engine::Ref<Actor>(&actor), scriptSeconds));
  }

  static engine::Routine FinishAfter(engine::Ref<Actor> actor, float seconds) {
    co_await WaitBattleTime(seconds);
    if (actor) Finish(actor.Get());
  }
};

}  // namespace Battle::testing
