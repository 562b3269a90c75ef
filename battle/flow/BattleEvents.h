#pragma once
// The scene-wide battle events that skills, turn sequences and the presentation listen to.
#include <optional>

#include "engine/Event.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

class Actor;

class BattleEvents : public foundation::SingletonBehaviour<BattleEvents> {
 public:
  class BattleEvent : public engine::Event<> {};
  class RoundEvent : public engine::Event<int> {};  // the round number
  class ActorEvent : public engine::Event<Actor*> {};

  // The events of the scene's instance; null while there is none (or before it woke).
  static BattleEvent* onBattleStart();
  static BattleEvent* onBattleEnd();
  static RoundEvent* onRoundStart();
  static RoundEvent* onRoundEnd();
  static ActorEvent* onActorAlive();
  static ActorEvent* onActorDead();
  static engine::Event<>* onFinishedAllBurstCharge();
  static engine::Event<>* onFinishedContinue();

 protected:
  void Awake() override;

 private:
  std::optional<BattleEvent> _onBattleStart;
  std::optional<BattleEvent> _onBattleEnd;
  std::optional<RoundEvent> _onRoundStart;
  std::optional<RoundEvent> _onRoundEnd;
  std::optional<ActorEvent> _onActorAlive;
  std::optional<ActorEvent> _onActorDead;
  engine::Event<> _onFinishedAllBurstCharge;
  engine::Event<> _onFinishedContinue;
};

}  // namespace Battle
