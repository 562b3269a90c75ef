#pragma once
// The battle scene of the running client: "SceneBattle" composes, on its load, the battle from
// the description in the shared store (the battle manager with its battle and round machines,
// the actor factories, the turn engine, the resource store, the presentation object with the
// HUD, the effects and the camera) and plays it on auto play. Its summary (rounds, turns,
// result, seed) is raised when the battle quits.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/IActorActions.h"
#include "battle/actors/IActorBuilder.h"
#include "battle/actors/ActorStateBehaviour.h"
#include "battle/flow/BattleState.h"
#include "battle/flow/RoundStateBehaviour.h"
#include "battle/turn/BurstGaugeSettings.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace Battle {
class BattleManager;
struct BattleResultData;
class BattleStateMachine;
class RoundStateMachine;
}  // namespace Battle

namespace Battle::Presentation {

class BattlePresentation;

// What one battle came to.
struct BattleSummary {
  int32_t rounds = 0;
  int32_t turns = 0;
  // 1 win, 2 lose, 3 escape, 4 error; 0 when the battle left without a result.
  int32_t result = 0;
  int32_t seed = 0;
  // "battle: rounds R, turns T, result win, seed S"
  std::string Line() const;
};

// The actor template's model step: every actor machine gets its eleven states.
class ActorStatesBuilder : public IActorBuilder {
 public:
  ActorStatesBuilder();
  void BuildModel(Actor& actor, const ActorInfo& info) override;
  void BuildActions(Actor&, const ActorInfo&) override {}

 private:
  std::vector<std::pair<ActorState, std::unique_ptr<ActorStateBehaviour>>> states_;
};

// The actions of an actor whose action scripts are not built: it lands one hit on its target
// as the script's hit event would and ends after `seconds` of battle time. An actor that has
// the action's script plays it through the presentation object.
class StandInActorActions : public IActorActions {
 public:
  explicit StandInActorActions(IActorActions* scripted, float seconds) : scripted_(scripted), seconds_(seconds) {}
  void Attack(Actor& actor) override;
  void ActiveSkill(Actor& actor, int32_t index, bool force, bool allBurstChargeSkill) override;
  void LinkSupport(Actor& actor, int32_t index, bool force) override;
  void PassiveSkill(Actor& actor, int32_t index, bool noDirection) override;

 private:
  void Strike(Actor& actor, float weight);
  void End(Actor& actor, float seconds);
  IActorActions* scripted_;
  float seconds_;
};

// Lives on the battle scene's root: owns what the machines borrow and reports the summary.
class BattleSceneRoot : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.BattleSceneRoot";

  BattleManager* manager() const { return manager_; }
  BattlePresentation* presentation() const { return presentation_; }
  const BattleSummary& summary() const { return summary_; }
  bool finished() const { return finished_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  friend class BattleScene;
  BattleManager* manager_ = nullptr;
  BattlePresentation* presentation_ = nullptr;
  std::vector<std::unique_ptr<RoundStateBehaviour>> roundStates_;
  engine::Ref<Burst::BurstGaugeSettings> gaugeSettings_;
  std::unique_ptr<Burst::BurstGaugeSettings> ownGaugeSettings_;
  std::shared_ptr<StandInActorActions> actions_;
  std::shared_ptr<BattleResultData> result_;
  BattleSummary summary_;
  bool finished_ = false;
};

class BattleScene {
 public:
  BattleScene() = delete;
  static constexpr const char* SCENE_NAME = "SceneBattle";
  static constexpr const char* ACTOR_TEMPLATE = "Battle/Actor";
  static constexpr const char* HUD_TEMPLATE = "Battle/BattleHud";

  // The seed of the battle's random source for the battles after this call; unset keeps the
  // source as it stands.
  static void SetSeed(std::optional<int32_t> seed);
  static std::optional<int32_t> seed();
  // Battle seconds a stand-in action or presentation lasts.
  static void SetStandInSeconds(float seconds);

  static void RegisterScene();
  // Builds the battle into the active scene; it starts at the next frame.
  static BattleSceneRoot* Compose();
  // Raised once per battle as it quits.
  static engine::Event<const BattleSummary&>& onFinished();
  // The last battle's summary; unset before any battle quit.
  static std::optional<BattleSummary> lastSummary();
};

}  // namespace Battle::Presentation
