#pragma once
// The battle scene's flow over stand-ins: the battle manager and its real battle machine, a
// round machine whose inert states the test drives (ending a round by disabling it, as the
// round flow does), actors made by the real factory, the real result report through a
// scripted controller backend, and the recording flow services.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/ActorFactory.h"
#include "battle/flow/BattleEvents.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleStateMachine.h"
#include "battle/flow/BattleUtility.h"
#include "battle/flow/ConfiguredStateMachine.h"
#include "battle/flow/IBattleControllerBackend.h"
#include "battle/flow/IGameManager.h"
#include "battle/flow/SharedObject.h"
#include "engine/Templates.h"
#include "tests/battle/FakeBattleFlowServices.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {

class InertRoundState : public StateBehaviour<RoundState> {};
class StubRoundMachine : public ConfiguredStateMachine<RoundState, StateBehaviour<RoundState>> {};

// Answers the result report at once, with a reward, or with an error while `finishErrors` lasts.
class FlowBackend : public IBattleControllerBackend {
 public:
  void CreateBattle(INetworkBattleController&, int64_t, OnCreated onSuccess, OnError) override {
    onSuccess(BattleInfo{});
  }
  void StartBattle(INetworkBattleController&, OnStarted onSuccess, OnError) override { onSuccess(); }
  void FinishBattle(INetworkBattleController&, OnFinished onSuccess, OnError onError) override {
    ++finishes;
    if (finishErrors > 0) {
      --finishErrors;
      return onError("finish failed");
    }
    onSuccess(reward);
  }
  int finishes = 0;
  int finishErrors = 0;
  BattleRewardData reward;
};

class FlowGameManager : public IGameManager {
 public:
  int32_t LastFocusDeckNumber() const override { return 1; }
};

class BattleFlowFixture : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    flow = &FakeBattleFlowServices::Install();
    backend = std::make_shared<FlowBackend>();
    backend->reward.missionID = 1201;
    app::ServiceSlot<IBattleControllerBackend>::Set(backend);
    app::ServiceSlot<IGameManager>::Set(std::make_shared<FlowGameManager>());
    IGameManager::SingleBattleParams params;
    params.missionID = 1201;
    BattleUtility::CreateSingleBattle(params, nullptr, nullptr);
    SharedObject::Release<BattleInfo>();

    engine::Templates::Register("FlowActor", [](engine::SceneObject& root) {
      root.AddComponent<ActorEvents>();
      root.AddComponent<ActorStatus>();
      root.AddComponent<ActorAnimation>();
      root.AddComponent<Actor>();
    });
    auto* managers = engine::SceneObject::Create("BattleManagers");
    managers->AddComponent<BattleEvents>();
    managers->AddComponent<ActorFactory>()->actorTemplate =
        engine::Templates::Get("FlowActor")->GetComponent<Actor>();
    actorParent = engine::SceneObject::Create("Actors")->GetTransform();
  }

  static ActorInfo Character(std::string name, int32_t memberId, ActorType type = ActorType::Player) {
    ActorInfo info;
    info.data = Data(type, std::move(name));
    info.data.memberId = memberId;
    return info;
  }
  static std::shared_ptr<BattleInfo> Description(int rounds, int maps = 1) {
    auto info = std::make_shared<BattleInfo>();
    info->id = 7;
    for (int m = 0; m < maps; ++m) info->maps.push_back(MapInfo{"map" + std::to_string(m + 1), nullptr});
    info->characters = {Character("Hero", 1), Character("Ally", 2, ActorType::NonPlayer)};
    for (int r = 0; r < rounds; ++r) {
      RoundInfo round;
      round.enemies.push_back(Character("Slime", 100 + r, ActorType::Zako));
      info->rounds.push_back(round);
    }
    return info;
  }

  // Builds the battle scene; its manager starts the battle machine at the next frame.
  void MakeScene(std::shared_ptr<BattleInfo> info) {
    if (info) SharedObject::Set<BattleInfo>(info);
    auto* scene = engine::SceneObject::Create("Battle");
    scene->SetActive(false);
    machine = scene->AddComponent<BattleStateMachine>();
    machine->SetEnabled(false);
    round = scene->AddComponent<StubRoundMachine>();
    round->defaultState = RoundState::Init;
    for (int s = 0; s <= 4; ++s) {
      roundStates.push_back(std::make_unique<InertRoundState>());
      round->stateBehaviours.push_back({static_cast<RoundState>(s), roundStates.back().get()});
    }
    round->SetEnabled(false);
    battleManager = scene->AddComponent<BattleManager>();
    battleManager->battleStateMachine = machine;
    battleManager->roundStateMachine = round;
    battleManager->actorParent = actorParent;
    scene->SetActive(true);
  }

  // Steps frames until the condition holds; false when it never did.
  bool StepUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step(1);
    }
    return done();
  }
  bool Has(const std::string& line) const {
    return std::find(flow->log.begin(), flow->log.end(), line) != flow->log.end();
  }
  BattleState State() const { return machine->CurrentState(); }
  bool InMainWithRoundRunning() const { return State() == BattleState::Main && round->Enabled(); }
  // The round flow's two endings: a cleared round quits and disables its machine; a lost one
  // stays in End, disabled, with the manager's Lose set.
  void ClearRound() {
    round->SetState(RoundState::Quit);
    round->SetEnabled(false);
  }
  void LoseRound() {
    for (Actor* c : manager->Characters()) c->status()->SetHp(0);
    battleManager->SetLose(true);
    round->SetState(RoundState::End);
    round->SetEnabled(false);
  }
  // The battle in Main with its round machine running, the round still where it starts.
  void ToRoundRunning(std::shared_ptr<BattleInfo> info) {
    MakeScene(std::move(info));
    ASSERT_TRUE(StepUntil([&] { return InMainWithRoundRunning(); }));
  }
  void ToBattleMain(std::shared_ptr<BattleInfo> info) {
    ToRoundRunning(std::move(info));
    if (::testing::Test::HasFatalFailure()) return;
    round->SetState(RoundState::Main);
  }

  FakeBattleFlowServices* flow = nullptr;
  std::shared_ptr<FlowBackend> backend;
  engine::Transform* actorParent = nullptr;
  BattleStateMachine* machine = nullptr;
  StubRoundMachine* round = nullptr;
  BattleManager* battleManager = nullptr;
  std::vector<std::unique_ptr<InertRoundState>> roundStates;
};

}  // namespace Battle::testing
