#pragma once
// Plays the round: hands each turn to the turn engine and waits on it, until a death leaves one
// side with nobody to target, or the round has no enemy to hand a turn against.
#include <cstdint>
#include <memory>

#include "battle/flow/RoundStateBehaviour.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace Battle {

class Actor;
class TurnSequence;

class RoundStateMain : public RoundStateBehaviour {
 public:
  ~RoundStateMain() override;
  void OnStateEnter() override;
  void OnStateExit() override;
  void OnStateUpdate() override;

  engine::Routine ProcessTurn();
  void OnActorDead(Actor* actor);
  void OnNextTurn(int32_t turnCount, bool instant);

  // The turn being waited on, or none.
  std::shared_ptr<TurnSequence> turn;

 private:
  void Unsubscribe();

  engine::Event<Actor*>::Token deadToken_ = 0;
};

}  // namespace Battle
