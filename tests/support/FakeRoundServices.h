#pragma once
// Recording stand-ins for what the round states ask of the presentation, the battle interface,
// the position settings and the resource loaders. Cut scenes, runs and loads take real time.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/actors/Actor.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "battle/flow/IBattlePositionFactory.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/flow/IRoundResources.h"
#include "battle/resources/ActorAssets.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace Battle::testing {

// Hosts the stand-ins' timed work.
class RoundTestHost : public engine::Behaviour {};

class FakeRoundPresentation : public IRoundPresentation {
 public:
  engine::Transform* cameraParent() override { return camera.Get(); }
  void RefreshCameras() override { Log("refresh cameras"); }
  void PlayCutScene(const std::string& cutScene) override {
    if (!keepLog) return;
    log.push_back("cut scene " + cutScene);
    cutScenes.push_back(cutScene);
  }
  float CutSceneLength(const std::string& cutScene) const override {
    for (const auto& [name, length] : lengths)
      if (name == cutScene) return length;
    return 0.0f;
  }
  void SetKeepCamera(bool keep) override {
    keepCamera = keep;
    Log(keep ? "keep camera" : "release camera");
  }
  std::string battleStartCutScene() const override { return "battle start"; }
  std::string waveStartCutScene() const override { return "wave start"; }
  void LookatImmediate(Actor* actor, const engine::Vector3& point) override {
    if (keepLog) lookats.emplace_back(actor, point);
  }
  // The run ends after `moveTime` seconds of engine time, as a tween would.
  void CommonMove(Actor* actor, const engine::Vector3& start, const engine::Vector3& end, bool easing,
                  std::function<void()> onFinished, float moveTime) override {
    if (keepLog) runs.push_back({actor, start, end, easing, moveTime});
    if (host) host->StartRoutine(FinishAfter(moveTime, std::move(onFinished)));
  }
  void AllInvokePassiveSkill(Actor* actor) override {
    if (keepLog) passives.push_back(actor);
  }
  void RefleshActors() override { Log("reflesh actors"); }
  ListenerEvent<>& onEndPlayTurnAnnounce() override { return endTurnAnnounce; }
  void CreateEnemyUI(Actor* enemy, int32_t index) override {
    if (keepLog) enemyPanels.emplace_back(enemy, index);
    if (onEnemyPanel) onEnemyPanel(enemy, index);
  }
  void InitializeEnemyDetailUI() override { Log("enemy detail"); }
  void ClearEnemyUI() override {
    enemyPanels.clear();
    Log("clear enemy panels");
  }
  void CloseRetireConfirmWindow() override {
    if (retireOpen) Log("close retire confirm");
    retireOpen = false;
  }
  void CloseOptionWindow() override {
    if (optionOpen) Log("close option window");
    optionOpen = false;
  }
  void OpenMessage(const std::string& text) override {
    if (keepLog) messages.push_back(text);
  }
  void CloseCurrentDialog() override { Log("close help dialog"); }
  void StartLimitedTutorials() override { Log("limited tutorials"); }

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
  // The two cut scenes the round plays, each named as the round asks for it; no other has a length.
  std::array<std::pair<std::string, float>, 2> lengths{{{"battle start", 2.0f}, {"wave start", 1.5f}}};
  std::vector<std::string> log;
  // Off, no line is made and no call recorded (cut scenes, looks, runs, passives, enemy panels,
  // messages): nobody reads them. The runs end after their time all the same.
  bool keepLog = true;
  std::vector<std::string> cutScenes;
  bool keepCamera = false;
  std::vector<std::pair<Actor*, engine::Vector3>> lookats;
  std::vector<Run> runs;
  std::vector<Actor*> passives;
  ListenerEvent<> endTurnAnnounce;
  std::vector<std::pair<Actor*, int32_t>> enemyPanels;
  // Called after each panel is noted, as a panel made may act on the battle.
  std::function<void(Actor*, int32_t)> onEnemyPanel;
  bool retireOpen = false;
  bool optionOpen = false;
  std::vector<std::string> messages;

  void Log(const char* line) {
    if (keepLog) log.emplace_back(line);
  }

  // `host` runs the runs' timers.
  static FakeRoundPresentation& Install(engine::Transform* cameraParent, RoundTestHost* host) {
    auto fake = std::make_shared<FakeRoundPresentation>();
    fake->camera = cameraParent;
    fake->host = host;
    app::ServiceSlot<IRoundPresentation>::Set(fake);
    return *fake;
  }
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

  static FakeRoundCamera& Install() {
    auto fake = std::make_shared<FakeRoundCamera>();
    app::ServiceSlot<IActorDeathPresentation>::Set(fake);
    return *fake;
  }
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
  void ReferenceCountUpCommonAssetBundles_RoundStateInit() override {
    if (keepLog) log.push_back("bundles up");
  }
  engine::Routine ReferenceCountDownCommonAssetBundles_RoundStateInit() override {
    return Note(Kept(), keepLog ? "bundles down" : std::string(), frames);
  }
  engine::Routine LoadActorAssetsAsync(const ActorData& data) override {
    return Note(Kept(), keepLog ? "load " + data.name : std::string(), frames);
  }
  std::shared_ptr<ActorAssets> GetActorAssets(const ActorData& data) override {
    if (auto assets = Cached(data.name)) return assets;
    if (cache.empty()) cache.reserve(kNamesAtOnce);
    return cache.emplace_back(data.name, std::make_shared<ActorAssets>()).second;
  }
  // The assets made for `name`, or null when none was asked for.
  std::shared_ptr<ActorAssets> Cached(std::string_view name) const {
    for (const auto& [held, assets] : cache)
      if (held == name) return assets;
    return nullptr;
  }
  engine::Routine LoadActorPerformanceAssetsAsync(std::shared_ptr<ActorAssets> assets, const ActorData& data) override {
    if (!keepLog) return Note(nullptr, {}, frames);
    return Note(&log, std::string(assets ? "performance " : "performance without assets ") + data.name, frames);
  }

  static engine::Routine Note(std::vector<std::string>* log, std::string what, int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::WaitForNextFrame{};
    if (log) log->push_back(std::move(what));
  }

  int frames = 1;
  std::vector<std::string> log;
  // Off, no line is made: nobody reads them. The loads take their frames all the same.
  bool keepLog = true;
  std::vector<std::string>* Kept() { return keepLog ? &log : nullptr; }
  // Each actor name's assets, made on first asking. A battle's few names: a list walked in order
  // finds one as soon as a tree would, without a node for each.
  static constexpr size_t kNamesAtOnce = 8;
  std::vector<std::pair<std::string, std::shared_ptr<ActorAssets>>> cache;

  static FakeRoundResources& Install() {
    auto fake = std::make_shared<FakeRoundResources>();
    app::ServiceSlot<IRoundResources>::Set(fake);
    return *fake;
  }
};

}  // namespace Battle::testing
