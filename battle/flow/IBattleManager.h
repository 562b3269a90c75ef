#pragma once
// What the battle's entry points, settings providers and state overlay need of the battle
// manager: the static battle mode, and the running battle's progress. The manager installs
// itself into app::ServiceSlot<IBattleManager> as a component while it exists.
#include <cstdint>
#include <functional>
#include <string>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/BattleMode.h"
#include "battle/flow/IBattlePositionFactory.h"
#include "battle/flow/RoundState.h"
#include "engine/Event.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Battle {

class MapField;

class IBattleManager {
 public:
  virtual ~IBattleManager() = default;

  // The mode of the battle being set up or played; DebugLocal before any entry point set it.
  static BattleMode battleMode();
  static void SetBattleMode(BattleMode mode);
  // An entry point has chosen the mode since start-up.
  static bool isBattleModeConfigured();
  static bool isDebugBattle();
  // The developer battles exist only in development builds.
  static bool DeveloperBattlesAllowed();
  // The installed manager, or null while no battle manager exists.
  static IBattleManager* Current();

  virtual int32_t RoundCount() const = 0;
  // From 1.
  virtual int32_t roundNumber() const = 0;
  virtual std::string BattleStateName() const = 0;
  virtual std::string RoundStateName() const = 0;

  // --- the round flow's view ------------------------------------------------------------------
  // From 1; the same as roundNumber.
  virtual int32_t CurrentRound() const = 0;
  // The description's entry of the current round; null when it has none.
  virtual Battle::RoundInfo* RoundInfo() = 0;
  // The map of the current round (the last map serves every later round); null without a
  // battle description or maps.
  virtual const Battle::MapInfo* MapInfo() const = 0;
  // Null before the description is stored.
  virtual Battle::BattleInfo* BattleInfo() = 0;
  virtual bool Lose() const = 0;
  virtual void SetLose(bool lose) = 0;
  virtual engine::Transform* ActorParent() const = 0;
  virtual engine::Transform* MapParent() const = 0;
  virtual MapField* MapObject() const = 0;
  virtual void SetMapObject(MapField* map) = 0;
  virtual engine::SceneObject* CameraSetObject() const = 0;
  virtual void SetCameraSetObject(engine::SceneObject* cameraSet) = 0;
  // Null when the scene has no position factory.
  virtual IBattlePositionFactory* battlePositionFactory() = 0;
  // The charge-complete sound of a skill slot has played in this turn.
  virtual bool SkillCTSEAlreadyDone() const = 0;
  virtual void SetSkillCTSEAlreadyDone(bool done) = 0;
  // Switches every living actor's forced activation by whether some enemy still forces it.
  virtual void EvaluateInvokedForceActivation() = 0;
  virtual RoundState CurrentRoundState() const = 0;
  // Listeners of the round machine's change event (state left, state entered).
  using RoundStateChangeToken = engine::Event<RoundState, RoundState>::Token;
  virtual RoundStateChangeToken AddOnRoundStateChange(std::function<void(RoundState, RoundState)> listener) = 0;
  virtual void RemoveOnRoundStateChange(RoundStateChangeToken token) = 0;
};

}  // namespace Battle
