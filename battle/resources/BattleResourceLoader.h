#pragma once
// The resource cache's side of the battle states: each stage's loads between its shared bundle
// references, in the battle's calling order. The battle scene's store owns and installs it.
#include <functional>
#include <memory>

#include "battle/flow/IBattleResourceLoader.h"
#include "engine/Routine.h"

namespace Battle {

class BattleResourceLoader : public IBattleResourceLoader {
 public:
  // Which stage references this battle still holds, so that none is given back twice and a
  // battle left half-way gives back what it took.
  struct Held {
    bool duringBattle = false;
    bool battleStart = false;
    int roundStart = 0;
  };

  BattleResourceLoader();

  engine::Routine LoadBattle(BattleInfo* info, std::function<void()> onError) override;
  engine::Routine ReleaseBattleStart() override;
  engine::Routine LoadRound(RoundInfo* round) override;
  engine::Routine LoadEnemy(ActorInfo* enemy) override;
  void EndBattle() override;
  void LeaveBattle() override;

  const Held& held() const { return *held_; }

 private:
  // The routines keep the state alive themselves: the store may go before they end.
  std::shared_ptr<Held> held_;
};

}  // namespace Battle
