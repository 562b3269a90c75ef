#pragma once
// What the battle's set-up and round states need of the resource cache: the loads of each stage
// in their order, with the shared bundle references of the stage held around them. The battle
// scene's resource store installs it into app::ServiceSlot<IBattleResourceLoader> while it exists.
#include <functional>

#include "app/ServiceSlot.h"
#include "engine/Routine.h"

namespace Battle {

struct ActorInfo;
struct BattleInfo;
struct RoundInfo;

class IBattleResourceLoader {
 public:
  virtual ~IBattleResourceLoader() = default;

  // Battle set-up: takes the during-battle and battle-start references, then loads the
  // battle-wide set, the common assets, the maps and the characters, filling the entries of
  // `info` that have no assets. Without the battle's bundle settings the battle cannot go on:
  // every reference taken is given back, `onError` is called and nothing more is loaded.
  // `info` must outlive the routine.
  virtual engine::Routine LoadBattle(BattleInfo* info, std::function<void()> onError) = 0;
  // Once the actors and the HUD are built: gives the battle-start references back.
  virtual engine::Routine ReleaseBattleStart() = 0;
  // A round's set-up: its enemies, between the round-start references.
  virtual engine::Routine LoadRound(RoundInfo* round) = 0;
  // An enemy called into the running battle.
  virtual engine::Routine LoadEnemy(ActorInfo* enemy) = 0;
  // The battle has ended: the during-battle reference goes back without anyone waiting.
  virtual void EndBattle() = 0;
  // The battle is left: references still held go back and the cache is emptied.
  virtual void LeaveBattle() = 0;

  static IBattleResourceLoader* Get() { return app::ServiceSlot<IBattleResourceLoader>::Get(); }
};

}  // namespace Battle
