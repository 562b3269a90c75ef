#pragma once
// The owner of one battle in the battle scene: the two state machines, the description being
// played, the round number, the lose and retire flags and auto play. It runs the battle
// machine, advances rounds, and carries out a retire and a paid continue, which reach across
// both machines.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/IBattleAutoMode.h"
#include "battle/flow/BattleInfo.h"
#include "battle/flow/BattleResultData.h"
#include "battle/flow/BattleState.h"
#include "battle/flow/BattleStateMachine.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/RoundState.h"
#include "battle/flow/StateMachine.h"
#include "battle/resources/MapField.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/AudioClip.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

class Actor;

class BattleManager : public foundation::SingletonBehaviour<BattleManager>,
                      public IBattleManager,
                      public IBattleAutoMode {
 public:
  static constexpr const char* kTypeName = "Battle.BattleManager";
  static constexpr int32_t kForceActivationMonsterId = 32;

  struct WinPerformance {
    engine::Ref<Actor> actionActor;
    std::string text;
    engine::Ref<engine::AudioClip> voice;
    engine::Ref<engine::Sprite> sprite;
  };

  // --- scene references ---------------------------------------------------------------------
  engine::Ref<BattleStateMachine> battleStateMachine;
  engine::Ref<StateMachine<RoundState>> roundStateMachine;
  engine::Ref<engine::Transform> actorParent;
  // The interface camera.
  engine::Ref<engine::Camera> main2DCamera;
  engine::Ref<engine::Transform> mapParent;
  // The camera of the battle field, and the interface canvas world points are placed on.
  engine::Ref<engine::Camera> main3DCamera;
  engine::Ref<engine::RectTransform> canvas;

  // Invoked first thing when a continue is carried out.
  std::function<void()> onContinue;

  // --- battle description -------------------------------------------------------------------
  int32_t Id() const { return battleInfo_->id; }
  const platform::DateTime& CreatedAt() const { return battleInfo_->createdAt; }
  bool IsInitialized() const { return isInitialized_; }
  engine::Transform* ActorParent() const override { return actorParent.Get(); }
  engine::Transform* MapParent() const override { return mapParent.Get(); }
  BattleState CurrentBattleState() const;
  // In line, and final so that a call through the manager's own type is one too: every turn
  // step asks it. Read without the reference's checked access, whose throwing path would make
  // the call set up a frame.
  RoundState CurrentRoundState() const final {
    const StateMachine<RoundState>* machine = roundStateMachine.Get();
    return machine ? machine->CurrentState() : RoundState::Init;
  }
  int32_t RoundCount() const override;
  int32_t CurrentRound() const override { return round_; }
  int32_t roundNumber() const override { return round_; }
  std::string BattleStateName() const override;
  std::string RoundStateName() const override;
  Battle::BattleInfo* BattleInfo() override { return battleInfo_.get(); }
  // Null when the round has no entry.
  Battle::RoundInfo* RoundInfo() override;
  std::vector<ActorInfo> getRoundEnemies();
  int32_t AddEnemy(const ActorInfo& actor, int32_t index);
  // Round r uses map r; the last map serves every later round. Null without a description.
  const Battle::MapInfo* MapInfo() const override;
  IBattlePositionFactory* battlePositionFactory() override;
  bool SkillCTSEAlreadyDone() const override { return skillCTSEAlreadyDone_; }
  void SetSkillCTSEAlreadyDone(bool done) override { skillCTSEAlreadyDone_ = done; }

  // --- flags --------------------------------------------------------------------------------
  AutoMode autoMode() const { return autoMode_; }
  void SetAutoMode(AutoMode mode) { autoMode_ = mode; }
  bool isFullAuto() const override { return autoMode_ == AutoMode::Full; }
  bool isInvokedForceActivation() const { return isInvokedForceActivation_; }
  int32_t DividerLeaderId() const { return dividerLeaderId_; }
  void SetDividerLeaderId(int32_t id) { dividerLeaderId_ = id; }
  bool DividerLeaderFlag() const;
  bool Lose() const override { return lose_; }
  void SetLose(bool lose) override { lose_ = lose; }
  bool Retire() const { return retire_; }
  void SetRetire(bool retire) { retire_ = retire; }
  // The shared result record, created on first use.
  static std::shared_ptr<BattleResultData> Result();
  const WinPerformance& winPerformance() const { return winPerformance_; }
  WinPerformance& winPerformance() { return winPerformance_; }
  engine::Camera* Main2DCamera() const { return main2DCamera.Get(); }
  engine::Camera* Main3DCamera() const { return main3DCamera.Get(); }
  engine::RectTransform* Canvas() const { return canvas.Get(); }
  void ChoiceWinPerformance();

  MapField* MapObject() const override { return mapObject_.Get(); }
  void SetMapObject(MapField* map) override { mapObject_ = map; }
  engine::SceneObject* CameraSetObject() const override { return cameraSetObject_.Get(); }
  void SetCameraSetObject(engine::SceneObject* cameraSet) override { cameraSetObject_ = cameraSet; }

  // (state left, state entered)
  engine::Event<BattleState, BattleState>::Token AddOnBattleStateChange(std::function<void(BattleState, BattleState)> f);
  void RemoveOnBattleStateChange(engine::Event<BattleState, BattleState>::Token token);
  RoundStateChangeToken AddOnRoundStateChange(std::function<void(RoundState, RoundState)> f) override;
  void RemoveOnRoundStateChange(RoundStateChangeToken token) override;

  // --- flow ---------------------------------------------------------------------------------
  engine::Routine Initialize(std::shared_ptr<Battle::BattleInfo> info);
  // False once the last round has been reached; otherwise starts the next round.
  bool NextRound();
  void RetireMission();
  void ContinueMission();
  // The during-battle bundle references: taken once by Init, given back once, by whichever
  // comes first of the final End and Quit.
  void TakeDuringBattleBundles();
  void ReleaseDuringBattleBundles();
  bool DuringBattleBundlesHeld() const { return duringBattleBundlesHeld_; }

  int32_t GetInvokedForceActivationEnemyCount() const;
  void EvaluateInvokedForceActivation() override;
  static engine::Routine DelayDestroy(engine::Ref<engine::SceneObject> object, float time);

  static BattleManager* Get() { return Instance(); }

  static void DescribeFields(auto& f) {
    f.Field("battleStateMachine", &BattleManager::battleStateMachine);
    f.Field("actorParent", &BattleManager::actorParent);
    f.Field("mapParent", &BattleManager::mapParent);
    f.Field("main2DCamera", &BattleManager::main2DCamera);
    f.Field("main3DCamera", &BattleManager::main3DCamera);
    f.Field("canvas", &BattleManager::canvas);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Routine CutSceneWaitRoutine(engine::Ref<BattleManager> self);
  int32_t LaterRoundForceActivationMonsters() const;

  std::shared_ptr<Battle::BattleInfo> battleInfo_;
  int32_t round_ = 1;
  bool isInitialized_ = false;
  AutoMode autoMode_ = AutoMode::None;
  bool isInvokedForceActivation_ = false;
  int32_t dividerLeaderId_ = 0;
  bool lose_ = false;
  bool retire_ = false;
  bool duringBattleBundlesHeld_ = false;
  WinPerformance winPerformance_;
  engine::Ref<MapField> mapObject_;
  bool skillCTSEAlreadyDone_ = false;
  engine::Ref<engine::SceneObject> cameraSetObject_;
  engine::Event<Actor*>::Token deadToken_{};
  bool deadListening_ = false;
};

}  // namespace Battle
