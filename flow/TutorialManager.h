#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "flow/TutorialAssetBundleList.h"
#include "app/ITutorialResultNext.h"
#include "app/ITutorialFilterOpener.h"
#include "app/ITutorialSecondBattle.h"
#include "engine/Routine.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace app {

// Drives the fixed tutorial a new player goes through before the base camp: three stories,
// two scripted battles and the lobby part between them, reporting the steps to the server.
// Whether the tutorial is done is the server's flag; this only moves through the steps.
class TutorialManager : public foundation::ComponentSingleton<TutorialManager>,
                        public ITutorialResultNext,
                        public ITutorialSecondBattle,
                        public ITutorialFilterOpener {
 public:
  enum class TutorialState : int32_t {
    None = 0, Scenario1 = 1, InGame1 = 2, Scenario2 = 3, OutGame = 4, InGame2 = 5, Scenario3 = 6, End = 7,
  };
  // The two tutorial battles, as the battle numbers them.
  enum class TutorialMission : int32_t { First = 0, Second = 1 };

  static constexpr const char* BUNDLE_NAME = "Tutorial";
  static constexpr const char* BATTLE_SCENE = "SceneBattle";
  static constexpr const char* MISSION_SCENE = "SceneMission";
  static constexpr const char* DOWNLOAD_SCENE = "SceneAssetDownloader";
  static constexpr const char* BASECAMP_SCENE = "SceneBaseCamp";

  TutorialState State() const { return state; }
  void SetState(TutorialState value) { state = value; }
  TutorialAssetBundleList* assetBundleList() const { return _assetBundleList.Get(); }

  // First story, then the first battle.
  void PlayScenario1();
  // After the first battle: step 1 report, second story, the lobby part.
  void PlayScenario2();
  // After the second battle: step 3 report, third story, finish.
  void PlayScenario3();
  // The result screen's next button: the second story after tutorial mission 0, the third
  // after mission 1, while the server has not marked the tutorial done. False when nothing
  // of the tutorial follows.
  bool OnResultNext(TutorialMission finished);
  bool OnResultNext(int32_t finishedMissionID) override {
    return (finishedMissionID == 0 || finishedMissionID == 1) && OnResultNext(static_cast<TutorialMission>(finishedMissionID));
  }

  // The mission scene launches the second battle: InGame2, and the step 2 report.
  void OnSecondBattleLaunched() override;
  // The screen filter (UIFilter) over `parent`, the named objects marked.
  void OpenFilter(engine::Transform* parent, const std::vector<std::string>& names) override;

  engine::Routine CastKPI1() { return CastKPI(1); }
  engine::Routine CastKPI2() { return CastKPI(2); }
  engine::Routine CastKPI3() { return CastKPI(3); }
  engine::Routine TutorialFinish();
  engine::Routine LoadAssetBundleList();
  void AddAssetBundleList(const std::string& asset);
  engine::Routine LoadAllAssetBundles(std::function<void()> callback);
  void TutorialPreLoad();

  static void DescribeFields(auto&) {}

  TutorialState state = TutorialState::None;

 protected:
  void OnInitialize() override;
  void OnFinalize() override;

 private:
  static engine::Routine CastKPI(int32_t step);
  void PlayStory(int32_t option, bool skipEnable, std::function<void()> then);
  void OnScenario1End();

  engine::Ref<TutorialAssetBundleList> _assetBundleList;
};

}  // namespace app
