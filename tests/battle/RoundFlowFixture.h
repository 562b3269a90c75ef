#pragma once
// A round machine configured as the battle scene carries it, over the actor and turn fixtures,
// a stand-in battle manager and recording stand-ins for the presentation around the round.
// Cut scenes, runs and loads take real time.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/ActorFactory.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/flow/IRoundResources.h"
#include "battle/flow/RoundStateEnd.h"
#include "battle/flow/RoundStateInit.h"
#include "battle/flow/RoundStateMachine.h"
#include "battle/flow/RoundStateMain.h"
#include "battle/flow/RoundStateQuit.h"
#include "battle/flow/RoundStateStart.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/MapFactory.h"
#include "battle/resources/MapRecipe.h"
#include "engine/Routine.h"
#include "tests/battle/FakeBattleManager.h"
#include "tests/battle/turn/TurnFixture.h"
#include "ui/FadeManager.h"

namespace Battle::testing {

// Hosts the stand-ins' timed work.
class RoundTestHost : public engine::Behaviour {};

class FakeRoundPresentation : public IRoundPresentation {
 public:
  engine::Transform* cameraParent() override { return camera.Get(); }
  void RefreshCameras() override { log.push_back("refresh cameras"); }
  void PlayCutScene(const std::string& cutScene) override {
    log.push_back("cut scene " + cutScene);
    cutScenes.push_back(cutScene);
  }
  float CutSceneLength(const std::string& cutScene) const override {
    auto it = lengths.find(cutScene);
    return it == lengths.end() ? 0.0f : it->second;
  }
  void SetKeepCamera(bool keep) override {
    keepCamera = keep;
    log.push_back(keep ? "keep camera" : "release camera");
  }
  std::string battleStartCutScene() const override { return "battle start"; }
  std::string waveStartCutScene() const override { return "wave start"; }
  void LookatImmediate(Actor* actor, const engine::Vector3& point) override { lookats.emplace_back(actor, point); }
  // The run ends after `moveTime` seconds of engine time, as a tween would.
  void CommonMove(Actor* actor, const engine::Vector3& start, const engine::Vector3& end, bool easing,
                  std::function<void()> onFinished, float moveTime) override {
    runs.push_back({actor, start, end, easing, moveTime});
    if (host) host->StartRoutine(FinishAfter(moveTime, std::move(onFinished)));
  }
  void AllInvokePassiveSkill(Actor* actor) override { passives.push_back(actor); }
  void RefleshActors() override { log.push_back("reflesh actors"); }
  ListenerEvent<>& onEndPlayTurnAnnounce() override { return endTurnAnnounce; }
  void CreateEnemyUI(Actor* enemy, int32_t index) override { enemyPanels.emplace_back(enemy, index); }
  void InitializeEnemyDetailUI() override { log.push_back("enemy detail"); }
  void ClearEnemyUI() override {
    enemyPanels.clear();
    log.push_back("clear enemy panels");
  }
  void CloseRetireConfirmWindow() override {
    if (retireOpen) log.push_back("close retire confirm");
    retireOpen = false;
  }
  void CloseOptionWindow() override {
    if (optionOpen) log.push_back("close option window");
    optionOpen = false;
  }
  void OpenMessage(const std::string& text) override { messages.push_back(text); }
  void CloseCurrentDialog() override { log.push_back("close help dialog"); }
  void StartLimitedTutorials() override { log.push_back("limited tutorials"); }

  static engine::Routine FinishAfter(float seconds, std::function<void()> onFinished) {
    co_await engine::WaitForSeconds{seconds};
    if (onFinished) onFinished();
  }

  struct Run {
    Actor* actor;
    engine::Vector3 start, end;
    bool easing;
    float time;
  };

  engine::Ref<engine::Transform> camera;
  engine::Ref<RoundTestHost> host;
  std::map<std::string, float> lengths{{"battle start", 2.0f}, {"wave start", 1.5f}};
  std::vector<std::string> log;
  std::vector<std::string> cutScenes;
  bool keepCamera = false;
  std::vector<std::pair<Actor*, engine::Vector3>> lookats;
  std::vector<Run> runs;
  std::vector<Actor*> passives;
  ListenerEvent<> endTurnAnnounce;
  std::vector<std::pair<Actor*, int32_t>> enemyPanels;
  bool retireOpen = false;
  bool optionOpen = false;
  std::vector<std::string> messages;
};

class FakeRoundCamera : public IActorDeathPresentation {
 public:
  void EnemyDead(Actor& /*actor*/, std::function<void()> onFinish, bool /*fast*/) override { deaths.push_back(onFinish); }
  void PlayerDead(Actor& /*actor*/, std::function<void()> onFinish) override { deaths.push_back(onFinish); }
  void PrepareToFitCharacters() override {}
  void SetContinueAction(Actor& /*actor*/) override {}
  void SetDefaultWeaponForm(Actor& /*actor*/) override {}
  bool IsFirstContinueScript(Actor& /*actor*/, const ActionHeader* /*script*/) override { return false; }
  float BodyHeight(Actor& actor) override { return heights.count(&actor) ? heights[&actor] : 1.0f; }
  void PlayActionPhaseCutScene(Actor& enemy) override { actionPhase.push_back(&enemy); }
  void SetRefreshWhenPlayCutScene() override {}

  std::map<Actor*, float> heights;
  std::vector<Actor*> actionPhase;
  std::vector<std::function<void()>> deaths;
};

class FakePositionFactory : public IBattlePositionFactory {
 public:
  std::vector<engine::Vector3> MakeEnemy(const std::vector<ActorInfo>& enemies, bool invert) override {
    enemyCalls.push_back(invert);
    if (enemies.empty() || enemies.size() > enemySlots.size()) return {};
    return {enemySlots.begin(), enemySlots.begin() + static_cast<long>(enemies.size())};
  }
  PositionInfo MakeCharacter(const std::vector<ActorInfo>& /*enemies*/) override { return party; }

  std::vector<engine::Vector3> enemySlots{{0, 0, 10}, {-3, 0, 10}, {3, 0, 10}};
  PositionInfo party;
  std::vector<bool> enemyCalls;
};

// Loads take `frames` frames each.
class FakeRoundResources : public IRoundResources {
 public:
  void ReferenceCountUpCommonAssetBundles_RoundStateInit() override { log.push_back("bundles up"); }
  engine::Routine ReferenceCountDownCommonAssetBundles_RoundStateInit() override { return Note(&log, "bundles down", frames); }
  engine::Routine LoadActorAssetsAsync(ActorData data) override { return Note(&log, "load " + data.name, frames); }
  std::shared_ptr<ActorAssets> GetActorAssets(const ActorData& data) override {
    auto& assets = cache[data.name];
    if (!assets) assets = std::make_shared<ActorAssets>();
    return assets;
  }
  engine::Routine LoadActorPerformanceAssetsAsync(std::shared_ptr<ActorAssets> assets, ActorData data) override {
    return Note(&log, std::string(assets ? "performance " : "performance without assets ") + data.name, frames);
  }

  static engine::Routine Note(std::vector<std::string>* log, std::string what, int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::WaitForNextFrame{};
    log->push_back(std::move(what));
  }

  int frames = 1;
  std::vector<std::string> log;
  std::map<std::string, std::shared_ptr<ActorAssets>> cache;
};

// Builds the enemies of a round through the fixture.
class FixtureActorFactory : public ActorFactory {
 public:
  Actor* Create(const ActorInfo& info, engine::Transform* parent) override { return make ? make(info, parent) : nullptr; }
  std::function<Actor*(const ActorInfo&, engine::Transform*)> make;
};

class RoundFlowFixture : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    auto* root = engine::SceneObject::Create("Battle");
    manager = root->AddComponent<FakeBattleManager>();
    app::ServiceSlot<IBattleManager>::Set(manager, manager);
    manager->actorParent = engine::SceneObject::Create("Actors")->GetTransform();
    manager->mapParent = engine::SceneObject::Create("MapParent")->GetTransform();
    manager->positions = &positions;
    positions.party.characterFrom = {{{0, 0, -20}}, {{-2, 0, -20}, {2, 0, -20}}, {{0, 0, -20}, {-4, 0, -20}, {4, 0, -20}}};
    positions.party.characterTo = {{{0, 0, -5}}, {{-2, 0, -5}, {2, 0, -5}}, {{0, 0, -5}, {-4, 0, -5}, {4, 0, -5}}};

    auto fake = std::make_shared<FakeRoundPresentation>();
    round = fake.get();
    round->camera = engine::SceneObject::Create("CameraParent")->GetTransform();
    round->host = root->AddComponent<RoundTestHost>();
    app::ServiceSlot<IRoundPresentation>::Set(fake);
    auto fakeCamera = std::make_shared<FakeRoundCamera>();
    camera = fakeCamera.get();
    app::ServiceSlot<IActorDeathPresentation>::Set(fakeCamera);
    auto fakeResources = std::make_shared<FakeRoundResources>();
    resources = fakeResources.get();
    app::ServiceSlot<IRoundResources>::Set(fakeResources);

    auto* factories = engine::SceneObject::Create("Factories");
    actorFactory = factories->AddComponent<FixtureActorFactory>();
    actorFactory->make = [this](const ActorInfo& info, engine::Transform* parent) {
      Actor* enemy = Make(info.data);
      enemy->GetSceneObject()->AddComponent<ScriptedEnemyPlanner>();
      enemy->GetSceneObject()->GetTransform()->SetParent(parent, false);
      built.push_back(enemy);
      return enemy;
    };
    factories->AddComponent<MapFactory>();

    fade = engine::SceneObject::Create("Fade")->AddComponent<BaseSystem::UI::FadeManager>();
    fade->Initialize();

    init = std::make_unique<RoundStateInit>();
    start = std::make_unique<RoundStateStart>();
    main = std::make_unique<RoundStateMain>();
    end = std::make_unique<RoundStateEnd>();
    quit = std::make_unique<RoundStateQuit>();
    auto* holder = engine::SceneObject::Create("RoundStateMachine");
    holder->SetActive(false);
    machine = holder->AddComponent<RoundStateMachine>();
    machine->stateBehaviours = {{RoundState::Init, init.get()},
                                {RoundState::Start, start.get()},
                                {RoundState::Main, main.get()},
                                {RoundState::End, end.get()},
                                {RoundState::Quit, quit.get()}};
    machine->SetEnabled(false);
    holder->SetActive(true);
    manager->roundMachine = machine;
    // The actors read the round's state as the battle manager reports it.
    machine->OnChangeState().Add([this](RoundState, RoundState entered) {
      battle->round = entered;
    });
  }
  static ActorInfo Enemy(const std::string& name, ActorType type = ActorType::Zako) {
    ActorInfo info;
    info.data = Data(type, name);
    return info;
  }
  // A description of `rounds` rounds of the given enemies and `maps` maps.
  void Describe(std::vector<std::vector<ActorInfo>> rounds, int maps = 1) {
    manager->info.rounds.clear();
    for (auto& enemies : rounds) {
      RoundInfo entry;
      entry.bgm = "bgm" + std::to_string(manager->info.rounds.size() + 1);
      entry.enemies = std::move(enemies);
      manager->info.rounds.push_back(std::move(entry));
    }
    manager->info.maps.clear();
    recipes.clear();
    for (int m = 0; m < maps; ++m) {
      auto recipe = std::make_unique<MapRecipe>();
      recipe->SetName("map" + std::to_string(m + 1));
      auto* model = engine::SceneObject::Create("Model" + std::to_string(m + 1));
      model->SetActive(false);
      auto* cameras = engine::SceneObject::Create("Cameras" + std::to_string(m + 1));
      cameras->SetActive(false);
      recipe->mapModel = model;
      recipe->cameraSet = cameras;
      MapInfo map;
      map.resourceID = "map" + std::to_string(m + 1);
      map.assets = std::make_shared<MapAssets>();
      map.assets->recipe = recipe.get();
      manager->info.maps.push_back(map);
      recipes.push_back(std::move(recipe));
    }
  }
  void AddParty(int count) {
    for (int i = 0; i < count; ++i) {
      manager->info.characters.push_back(ActorInfo{});
      party.push_back(MakeCharacter("hero" + std::to_string(i + 1)));
    }
  }
  // What the battle's Main state does for the first round, and NextRound for later ones.
  void EnableRound() { machine->SetEnabled(true); }
  void NextRound() {
    ++manager->round;
    machine->SetEnabled(true);
    machine->Reset();
  }
  RoundState State() const { return machine->CurrentState(); }
  // Frames until the machine reaches the state, at most `limit`; -1 when it never does.
  int StepUntil(RoundState state, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (State() == state) return i;
      Step(1);
    }
    return State() == state ? limit : -1;
  }
  static void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  bool Black() const { return fade->beta() && fade->beta()->Enabled() && fade->beta()->GetColor().a == 1.0f; }

  FakeBattleManager* manager = nullptr;
  FakeRoundPresentation* round = nullptr;
  FakeRoundCamera* camera = nullptr;
  FakeRoundResources* resources = nullptr;
  FakePositionFactory positions;
  FixtureActorFactory* actorFactory = nullptr;
  BaseSystem::UI::FadeManager* fade = nullptr;
  RoundStateMachine* machine = nullptr;
  std::unique_ptr<RoundStateInit> init;
  std::unique_ptr<RoundStateStart> start;
  std::unique_ptr<RoundStateMain> main;
  std::unique_ptr<RoundStateEnd> end;
  std::unique_ptr<RoundStateQuit> quit;
  std::vector<std::unique_ptr<MapRecipe>> recipes;
  std::vector<Actor*> built;
  std::vector<Actor*> party;
};

}  // namespace Battle::testing
