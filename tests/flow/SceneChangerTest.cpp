/*
 * Runs scene changes frame by frame in a small world built by the first fixture and checks what
 * they leave behind, such as the active scene, the ready flag, the touch block count and the
 * captured picture. Most tests start a change with the static Next, step the engine and read the
 * changer's Enabled, which stays true while the change runs. Two more fixtures build on the first.
 * One puts a recorder in the display route slot, so a numeric id can be checked by the scene it
 * starts and the calls it makes. The other adds a lobby with panel templates for ids that open a
 * window instead of a scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "app/IDisplayRouteTargets.h"
#include "app/IMainCamera.h"
#include "app/ISceneChangeState.h"
#include "flow/SceneChanger.h"
#include "flow/ScreenCapture.h"
#include "app/ServiceSlot.h"
#include "app/TouchBlocker.h"
#include "data/records/RecordBanker.h"
#include "data/records/RecordCipherSettings.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/Templates.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/OutGameTemplateList.h"
#include "platform/services/CrashReporter.h"
#include "tests/support/EngineTest.h"
#include "ui/ZoomInPanel.h"

namespace {

using app::SceneChanger;
using GameDefine::AreaType;
using GameDefine::DisplayID;

// The registered scenes are the names the tests can change to; a name outside the list is how a
// failed load is provoked. The changer and the touch blocker sit on one object that outlives scene
// changes.
class SceneChangerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {"SceneA", "SceneB", "SceneBaseCamp", "SceneMission", "SceneDataBase", "SceneDeckEditor",
                             "SceneCoreAssets", "SceneGasha"})
      engine::SceneManager::RegisterScene(name, [](engine::Scene&) { engine::SceneObject::Create("content"); });
    startup = engine::SceneObject::Create("GameApp");
    // A change replaces the active scene, so without this the changer would go away in the middle
    // of its own work.
    engine::DontDestroyOnLoad(startup);
    changer = startup->AddComponent<SceneChanger>();
    startup->AddComponent<app::TouchBlocker>();
  }

  // Steps until the change has ended; the frames it took, or -1.
  int StepUntilIdle(int limit = 600) {
    // Steps before it looks, so the result is at least 1 on success and callers can test for a
    // value above 0.
    for (int i = 1; i <= limit; ++i) {
      Step();
      if (!changer->Enabled()) return i;
    }
    return -1;
  }
  // Also stops when the change has ended, because a failed load may never set the loaded flag. A
  // positive result alone therefore does not prove that the scene was loaded.
  int StepUntilLoaded(int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      Step();
      if (changer->isNextSceneLoaded() || !changer->Enabled()) return i;
    }
    return -1;
  }
  static std::string ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
  }

  // Both pointers belong to the current world. After a World::Reset they must not be used until
  // SetUp has filled them again.
  engine::SceneObject* startup = nullptr;
  SceneChanger* changer = nullptr;
};

TEST_F(SceneChangerTest, AnImmediateChangeWithoutTimeEndsInTheFrameTheSceneMayActivate) {
  SceneChanger::Next("SceneA", 0, true);
  EXPECT_FALSE(SceneChanger::isReady());
  EXPECT_EQ(app::TouchBlocker::Counter(), 1);
  ASSERT_GT(StepUntilLoaded(), 0);
  // Allowed to activate and finished in one and the same frame.
  EXPECT_TRUE(changer->isNextSceneLoaded());
  EXPECT_FALSE(changer->Enabled());
  EXPECT_TRUE(SceneChanger::isReady());
  EXPECT_EQ(app::TouchBlocker::Counter(), 0);
  // The change is over, but the new scene is checked as the active one only after one more frame.
  Step();
  EXPECT_EQ(ActiveScene(), "SceneA");
  EXPECT_EQ(engine::SceneManager::GetSceneByName(SceneChanger::BLANK_SCENE_NAME), nullptr);
  ASSERT_FALSE(platform::CrashReporter::Breadcrumbs().empty());
  EXPECT_EQ(platform::CrashReporter::Breadcrumbs().back(), "SceneA");
}

TEST_F(SceneChangerTest, UnusedAssetsAreReleasedInThePlaceholderScene) {
  { (void)engine::Resources::Load<engine::TextAsset>("ApplicationEnvironmentRecipe"); }
  // The handle from the load above is dropped at the end of its own block, so the asset is cached
  // here without the test holding on to it.
  const size_t cached = engine::Resources::CachedAssetCount();
  ASSERT_GT(cached, 0U);
  SceneChanger::Next("SceneA", 0, true);
  Step(3);
  EXPECT_LT(engine::Resources::CachedAssetCount(), cached);
}

TEST_F(SceneChangerTest, TheChangeParksInThePlaceholderSceneWhileItLoads) {
  SceneChanger::Next("SceneA", 0, true);
  Step();
  EXPECT_EQ(ActiveScene(), SceneChanger::BLANK_SCENE_NAME);
}

// With the last argument of Next false the time runs from the call of Ready; with true it runs
// from activation and Ready is not needed.
TEST_F(SceneChangerTest, TransitionTimeCountsFromReadyOrFromActivation) {
  struct Case {
    float time;
    bool immediately;
    float readyAfter;  // seconds after activation that Ready is called; < 0 for never
    float endsAfter;   // seconds after activation
  };
  // In the first case Ready comes at 0.5 s and the 1.0 s transition follows, so the end is at 1.5
  // s. In the second the 0.5 s run from activation, and the -1 keeps the loop from calling Ready
  // at all.
  for (const Case& c : {Case{1.0F, false, 0.5F, 1.5F}, Case{0.5F, true, -1, 0.5F}}) {
    SCOPED_TRACE(c.time);
    // Each case needs a changer with no earlier change behind it, so the world is rebuilt by hand
    // within the one test.
    engine::World::Reset();
    SetUp();
    SceneChanger::Next("SceneA", c.time, c.immediately);
    ASSERT_GT(StepUntilLoaded(), 0);
    float elapsed = 0;
    bool readied = false;
    // The five second cap turns a change that never ends into a failed comparison below instead of
    // an endless loop.
    while (changer->Enabled() && elapsed < 5) {
      if (!readied && c.readyAfter >= 0 && elapsed >= c.readyAfter) {
        SceneChanger::Ready();
        readied = true;
      }
      Step();
      elapsed += kFrame;
      // The block is held in every frame of the change and released in the same frame in which the
      // change ends.
      EXPECT_EQ(app::TouchBlocker::Counter(), changer->Enabled() ? 1 : 0);
    }
    // Time advances in whole frames and Ready is called only at the first frame at or past its
    // moment, so the end can miss the exact value by a few frames.
    EXPECT_NEAR(elapsed, c.endsAfter, 2.5F * kFrame);
    EXPECT_TRUE(SceneChanger::isReady());
  }
}

TEST_F(SceneChangerTest, ASceneThatNeverReportsReadyKeepsTheChangeOpen) {
  // The transition time is zero, so the missing Ready is the one thing that keeps this change
  // open.
  SceneChanger::Next("SceneA", 0, false);
  Step(120);
  EXPECT_TRUE(changer->Enabled());
  EXPECT_EQ(app::TouchBlocker::Counter(), 1);
  SceneChanger::Ready();
  Step();
  EXPECT_TRUE(SceneChanger::isReady());
  EXPECT_EQ(app::TouchBlocker::Counter(), 0);
}

TEST_F(SceneChangerTest, IsReadyTurnsFalseAtTheStartOfEveryChange) {
  SceneChanger::Next("SceneA", 0, true);
  StepUntilIdle();
  SceneChanger::Ready();
  ASSERT_TRUE(SceneChanger::isReady());
  // The flag was true just before and no frame runs after this call, so Next itself must clear it.
  SceneChanger::Next("SceneB", 0, true);
  EXPECT_FALSE(SceneChanger::isReady());
}

TEST_F(SceneChangerTest, TheUiReadsTheChangeThroughTheChangersSlotWhileItLives) {
  app::ISceneChangeState* state = app::ServiceSlot<app::ISceneChangeState>::Get();
  ASSERT_EQ(state, static_cast<app::ISceneChangeState*>(changer));
  EXPECT_EQ(state->renderTexture(), changer->renderTexture());
  EXPECT_FALSE(state->isSceneReady()) << "no scene has reported ready yet";
  SceneChanger::Next("SceneA", 0, false);
  ASSERT_GT(StepUntilLoaded(), 0);
  Step(3);
  EXPECT_FALSE(state->isSceneReady()) << "the new scene has not reported ready";
  SceneChanger::Ready();
  // The interface needs both conditions, the report from the scene and the end of the change. The
  // next frame ends the change, as its time is zero.
  EXPECT_FALSE(state->isSceneReady()) << "reported, but the change still runs";
  Step();
  EXPECT_TRUE(state->isSceneReady());
  engine::DestroyImmediate(changer);
  // The slot must be empty once the changer is gone, or readers would be left with a pointer to a
  // destroyed component.
  EXPECT_EQ(app::ServiceSlot<app::ISceneChangeState>::Get(), nullptr);
}

TEST_F(SceneChangerTest, TheLastSceneNameIsTheTargetOfTheChangeBefore) {
  SceneChanger::Next("SceneA", 0, true);
  EXPECT_EQ(changer->lastSceneName(), "");
  StepUntilIdle();
  SceneChanger::Next("SceneB", 0, true);
  // No frame has run since Next, so the previous target is already available when the new change
  // begins.
  EXPECT_EQ(changer->lastSceneName(), "SceneA");
  StepUntilIdle();
  Step();
  EXPECT_EQ(ActiveScene(), "SceneB");
}

TEST_F(SceneChangerTest, AChangeAskedForDuringAnotherHoldsOneTouchBlockAndLoadsTheLatestName) {
  SceneChanger::Next("SceneA", 0, true);
  Step();
  SceneChanger::Next("SceneB", 0, true);
  // The second Next must not add a block of its own. With a count of 2, the single end of the
  // change would leave 1 and touches would stay blocked.
  EXPECT_EQ(app::TouchBlocker::Counter(), 1);
  ASSERT_GT(StepUntilIdle(), 0);
  EXPECT_EQ(app::TouchBlocker::Counter(), 0);
  Step(3);
  EXPECT_EQ(ActiveScene(), "SceneB");
}

TEST_F(SceneChangerTest, ASceneThatCannotLoadEndsTheChangeAndReleasesTheTouchBlock) {
  SceneChanger::Next("NoSuchScene", 0, false);
  // Ready is never called here although the change was asked to wait for it, so the failed load
  // alone has to end it.
  ASSERT_GT(StepUntilIdle(), 0);
  EXPECT_EQ(app::TouchBlocker::Counter(), 0);
  ASSERT_TRUE(changer->lastError().has_value());
  EXPECT_NE(changer->lastError()->find("NoSuchScene"), std::string::npos);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "NoSuchScene"));
  // The next change works again.
  SceneChanger::Next("SceneA", 0, true);
  ASSERT_GT(StepUntilIdle(), 0);
  // The error describes the latest change only; a change that succeeds clears it.
  EXPECT_FALSE(changer->lastError().has_value());
}

TEST_F(SceneChangerTest, PendingHoldsTheChangeWhereItIs) {
  changer->SetPending(true);
  SceneChanger::Next("SceneA", 0, true);
  Step(60);
  EXPECT_TRUE(changer->Enabled());
  EXPECT_FALSE(changer->isNextSceneLoaded());
  // The waiting change goes on by itself from here, with no second Next.
  changer->SetPending(false);
  ASSERT_GT(StepUntilIdle(), 0);
}

// --- capture ----------------------------------------------------------------------------------

class FixedCamera : public app::IMainCamera {
 public:
  // Answers the main camera slot with the one object it was given, which lets a test choose the
  // camera the changer finds.
  explicit FixedCamera(engine::SceneObject* camera) : camera_(camera) {}
  engine::SceneObject* mainCamera() override { return camera_.Get(); }

 private:
  engine::Ref<engine::SceneObject> camera_;
};

TEST_F(SceneChangerTest, WithAMainCameraTheFrameIsCapturedAndTheTransitionStarts) {
  engine::SceneObject* camera = engine::SceneObject::Create("MainCamera");
  engine::DontDestroyOnLoad(camera);
  app::ServiceSlot<app::IMainCamera>::Set(std::make_shared<FixedCamera>(camera));
  std::vector<std::string> transitions;
  changer->SetUseMainCameraCapture(true);
  changer->SetTransitionAction([&transitions](const std::string& name) { transitions.push_back(name); });

  SceneChanger::Next("SceneA", 0, true);
  // The camera was created without this component, so Next has added it, already armed, before any
  // frame runs.
  auto* capture = camera->GetComponent<app::ScreenCapture>();
  ASSERT_NE(capture, nullptr);
  EXPECT_EQ(capture->renderTexture(), changer->renderTexture());
  EXPECT_TRUE(capture->captureFlag());
  EXPECT_TRUE(capture->oneShot());
  // Called by hand in place of a rendered frame. As the capture is one-shot, the flag drops after
  // the first copy.
  capture->OnRenderImage(nullptr);
  EXPECT_FALSE(capture->captureFlag());
  EXPECT_EQ(capture->capturedFrames(), 1);
  Step();
  EXPECT_EQ(transitions, std::vector<std::string>{"SceneA"});
  EXPECT_EQ(changer->renderTexture()->Width(), SceneChanger::RENDER_TEXTURE_W);
  EXPECT_EQ(changer->renderTexture()->Height(), SceneChanger::RENDER_TEXTURE_H);
}

TEST_F(SceneChangerTest, WithoutACameraTheScreenIsReadBackAndNoTransitionRuns) {
  bool transitioned = false;
  changer->SetUseMainCameraCapture(true);
  changer->SetTransitionAction([&transitioned](const std::string&) { transitioned = true; });
  // No camera service is set in this test, so the changer takes the picture from the screen. It
  // therefore has the size of the screen, not the fixed size of the render texture.
  SceneChanger::Next("SceneA", 0, true);
  Step();
  EXPECT_FALSE(transitioned);
  ASSERT_NE(changer->lastSceneTexture(), nullptr);
  EXPECT_EQ(changer->lastSceneTexture()->Width(), engine::Screen::Width());
  EXPECT_EQ(changer->lastSceneTexture()->Height(), engine::Screen::Height());
  EXPECT_TRUE(changer->isReadPixelsDone());
  StepUntilIdle();
  // The end of the change resets the flag, so that the next change does not take the old picture
  // for its own.
  EXPECT_FALSE(changer->isReadPixelsDone());
}

TEST_F(SceneChangerTest, ACaptureWithAMirrorMakesItsOwnTextureWhenNoneIsGiven) {
  engine::SceneObject* camera = engine::SceneObject::Create("Camera");
  auto* mirror = engine::SceneObject::Create("Mirror")->AddComponent<engine::RawImage>();
  // The object stays inactive until the mirror is set, so the component first becomes active with
  // its mirror in place.
  camera->SetActive(false);
  auto* capture = camera->AddComponent<app::ScreenCapture>();
  capture->SetMirror(mirror);
  camera->SetActive(true);
  Step();
  ASSERT_NE(capture->renderTexture(), nullptr);
  EXPECT_EQ(capture->renderTexture()->Width(), app::ScreenCapture::RENDER_TEXTURE_W);
  EXPECT_EQ(capture->renderTexture()->Height(), app::ScreenCapture::RENDER_TEXTURE_H);
  EXPECT_EQ(mirror->GetTexture(), capture->renderTexture());
  // Without the flag a rendered frame is not copied.
  capture->OnRenderImage(nullptr);
  EXPECT_EQ(capture->capturedFrames(), 0);
  // One-shot is not set here, so the flag stays up and both of the following frames are copied.
  capture->SetCaptureFlag(true);
  capture->OnRenderImage(nullptr);
  capture->OnRenderImage(nullptr);
  EXPECT_EQ(capture->capturedFrames(), 2);
}

// --- display ids ------------------------------------------------------------------------------

class RecordingTargets : public app::IDisplayRouteTargets {
 public:
  // One text for each call, in the order of the calls and with the arguments in it, so a test can
  // compare the whole sequence at once.
  std::vector<std::string> calls;
  // The answer of both jump overloads. True means that the mission scene has handled the jump
  // itself and no scene change should follow.
  bool takeJumps = false;
  void SetMissionIsOrder(bool isOrder) override { calls.push_back(std::string("order ") + (isOrder ? "1" : "0")); }
  bool JumpToMissionSelect(int areaID) override {
    calls.push_back("jump area " + std::to_string(areaID));
    return takeJumps;
  }
  bool JumpToMissionSelect(AreaType type) override {
    calls.push_back("jump type " + std::to_string(static_cast<int>(type)));
    return takeJumps;
  }
  void RefreshBadgeIcons(int kind) override { calls.push_back("badge " + std::to_string(kind)); }
  BaseSystem::UI::QoWindow* CreateOtherMenuDialog(engine::Transform*, std::function<void()>) override {
    calls.push_back("other menu");
    return otherMenu;
  }
  void SetCoreAssetsStartTabKind(int tab) override { calls.push_back("core tab " + std::to_string(tab)); }
  void InitShopMenu(BaseSystem::UI::QoWindow*, int type, int id) override {
    calls.push_back("shop " + std::to_string(type) + " " + std::to_string(id));
  }
  void SetAchievementStartTab(int tab) override { calls.push_back("achievement tab " + std::to_string(tab)); }
  BaseSystem::UI::QoWindow* CreateCommonListPanel(engine::Transform*, int type) override {
    calls.push_back("list " + std::to_string(type));
    // With no panel returned, the list route is checked by its recorded calls alone.
    return nullptr;
  }
  void SetDataBaseIsPictureBook(bool v) override { calls.push_back(std::string("picture book ") + (v ? "1" : "0")); }
  void RefreshOrderList() override { calls.push_back("order list refresh"); }
  // Handed out by CreateOtherMenuDialog; null unless a test supplies a menu.
  BaseSystem::UI::QoWindow* otherMenu = nullptr;
};

class DisplayRouteTest : public SceneChangerTest {
 protected:
  void SetUp() override {
    SceneChangerTest::SetUp();
    // A new recorder for each SetUp, so a test that rebuilds the world for every case starts with
    // an empty call list.
    targets = std::make_shared<RecordingTargets>();
    app::ServiceSlot<app::IDisplayRouteTargets>::Set(targets);
  }
  // The scene a change was started for, or "" when none started.
  std::string Route(int id, int sub) {
    // Reads the result without a step, since Next enables the changer at once. The answer is only
    // meaningful when no earlier change is still running, as that one would also leave the changer
    // enabled.
    SceneChanger::Next(id, sub, 0, true);
    return changer->Enabled() ? changer->nextSceneName() : std::string();
  }
  std::shared_ptr<RecordingTargets> targets;
};

TEST_F(DisplayRouteTest, ScreenIdsChangeToTheirScenesAndSetTheirStartingState) {
  struct Case {
    int id;
    int sub;
    const char* scene;
    std::vector<std::string> calls;
  };
  // An empty scene means that no change starts, though calls may still be made, as for 200. Jumps
  // are refused here, so the change follows them: 1400 with sub id 77 tries area 77 first, while
  // sub id 0 skips the jump. The tab counts up from the first id, so 1001 gives tab 0 and 1004
  // gives tab 3, and 1005 is already outside the range.
  const std::vector<Case> cases{
      {101, 0, "SceneBaseCamp", {}},
      {102, 0, "SceneBaseCamp", {}},
      {701, 0, "SceneDataBase", {"picture book 1"}},
      {801, 0, "SceneDataBase", {"picture book 0"}},
      {901, 0, "SceneDeckEditor", {}},
      {905, 0, "SceneDeckEditor", {}},
      {1001, 0, "SceneCoreAssets", {"core tab 0"}},
      {1004, 0, "SceneCoreAssets", {"core tab 3"}},
      {1100, 0, "SceneGasha", {}},
      {1201, 0, "SceneMission", {"jump type 1", "order 0"}},
      {1202, 0, "SceneMission", {"jump type 3", "order 0"}},
      {1203, 0, "SceneMission", {"jump type 1", "order 0"}},
      {1301, 0, "SceneMission", {"jump type 2", "order 1"}},
      {1302, 0, "SceneMission", {"jump type 4", "order 1"}},
      {1400, 0, "SceneMission", {"order 0"}},
      {1400, 77, "SceneMission", {"jump area 77", "order 0"}},
      {2000, 0, "SceneMission", {"order list refresh", "order 1"}},
      {200, 3, "", {"achievement tab 3", "list 2"}},
      {0, 0, "", {}},
      {19, 0, "", {}},
      {906, 0, "", {}},
      {1005, 0, "", {}},
      {1008, 0, "", {}},
      {1900, 0, "", {}},
      {12345, 0, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    engine::World::Reset();
    SetUp();
    EXPECT_EQ(Route(c.id, c.sub), c.scene);
    EXPECT_EQ(targets->calls, c.calls);
    // An empty name begins with the terminating zero, so an id that starts no change must leave
    // the count at 0.
    EXPECT_EQ(app::TouchBlocker::Counter(), *c.scene ? 1 : 0);
  }
}

TEST_F(DisplayRouteTest, AJumpTakenByTheMissionSceneLeavesTheChangeToIt) {
  targets->takeJumps = true;
  for (int id : {1201, 1301, 2000}) {
    SCOPED_TRACE(id);
    targets->calls.clear();
    // Id 2000 jumps only with a sub id other than zero; with 0 it refreshes the order list, as the
    // table above shows. Hence the 5.
    EXPECT_EQ(Route(id, id == 2000 ? 5 : 0), "");
    // Once a jump is taken nothing may follow it, not even the call that sets the order flag.
    ASSERT_EQ(targets->calls.size(), 1U);
    EXPECT_EQ(targets->calls[0].rfind("jump", 0), 0U);
  }
}

TEST_F(DisplayRouteTest, TheLotteryRemembersTheBannerOfANonZeroSubId) {
  startup->AddComponent<app::GameManager>();
  Route(1100, 0);
  // Sub id 0 means no banner, so the value stays empty instead of holding 0.
  EXPECT_FALSE(app::GameManager::Instance()->bannerDetailId().has_value());
  Route(1100, 42);
  EXPECT_EQ(app::GameManager::Instance()->bannerDetailId(), 42);
}

// A lobby whose template list also holds panels made by code.
class LobbyRouteTest : public DisplayRouteTest {
 protected:
  void SetUp() override {
    DisplayRouteTest::SetUp();
    engine::SceneObject* holder = engine::SceneObject::Create("TemplateList");
    // The list is filled while its object is inactive and goes active before the manager is
    // created, so it never runs without its templates.
    holder->SetActive(false);
    holder->GetTransform()->SetParent(startup->GetTransform(), false);
    auto* list = holder->AddComponent<OutGame::OutGameTemplateList>();
    engine::RefList<engine::SceneObject> templates;
    for (const char* path : {"Lobby/Templates/UIOverlayCanvas", "Lobby/Templates/DialogParent"})
      templates.emplace_back(engine::Resources::Load<engine::SceneObject>(path).Get());
    // Bare panels under the names the routes ask for; they can open and close like windows but
    // have no content of their own.
    for (const char* name : {"ShopMainPanel", "UserProfile", "OtherMenu"}) {
      engine::SceneObject* panel = engine::SceneObject::CreateTemplate(name);
      panel->AddComponent<BaseSystem::UI::ZoomInPanel>();
      templates.emplace_back(panel);
    }
    list->SetTemplateList(templates);
    holder->SetActive(true);
    manager = OutGame::OutGameManager::CreateOnStartup(startup->GetTransform());
    // Creates the parent under which dialogs are placed; the profile test below puts its menu
    // there and counts the panels in it.
    OutGame::OutGameManager::OverlayCanvasDialogParentCreate();
  }
  OutGame::OutGameManager* manager = nullptr;
};

TEST_F(LobbyRouteTest, ShopIdsOpenTheShopPanelAndRecordTheVisit) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "w18_scene_changer_records";
  // Visit times left by an interrupted run would make the check for an empty exchange shop time
  // fail.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  engine::Application::SetPersistentDataPath(folder.string());
  data::record::RecordCipherKey key;
  for (int i = 0; i < 16; ++i) {
    key.key.push_back(static_cast<std::uint8_t>(0x41 + i));
    key.iv.push_back(static_cast<std::uint8_t>(0x61 + i));
  }
  // The folder and this made-up key are both in place before the test first asks for the banker.
  data::record::RecordCipherSettings::SetOverride(key);
  data::record::RecordBanker* banker = data::record::RecordBanker::Instance();

  EXPECT_EQ(Route(302, 0), "");
  // Id 302 with sub id 0 opens the shop with type 2 and id 2, while 400 below passes its sub id 9
  // on. Each route then refreshes its own badge and sets only its own visit time.
  EXPECT_EQ(targets->calls, (std::vector<std::string>{"shop 2 2", "badge 1001"}));
  EXPECT_TRUE(banker->badgeRecord()->lastOpenCoinShopTime().has_value());
  EXPECT_FALSE(banker->badgeRecord()->lastOpenExchangeShopTime().has_value());
  targets->calls.clear();
  Route(400, 9);
  EXPECT_EQ(targets->calls, (std::vector<std::string>{"shop 3 9", "badge 1002"}));
  EXPECT_TRUE(banker->badgeRecord()->lastOpenExchangeShopTime().has_value());
  std::filesystem::remove_all(folder);
}

TEST_F(LobbyRouteTest, TheProfileOpensOnceTheOtherMenuHasFinishedOpening) {
  auto* menu = OutGame::OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>("OtherMenu",
                                                                                        OutGame::OutGameManager::dialogParent());
  // The route receives this menu as the one it has just created, so the test controls the window
  // whose opening it waits for.
  targets->otherMenu = menu;
  auto profiles = [] {
    // Counts inactive panels too. The menu is itself such a panel and is already in the count
    // taken before the route, so one more means the profile.
    return OutGame::OutGameManager::dialogParent()->GetSceneObject()->GetComponentsInChildren<BaseSystem::UI::ZoomInPanel>(true).size();
  };
  const size_t before = profiles();
  EXPECT_EQ(Route(601, 0), "");
  EXPECT_EQ(targets->calls, std::vector<std::string>{"other menu"});
  // Two frames are too few for the menu to finish opening, which shows that the profile waits for
  // the end of the opening and not for the next frame.
  Step(2);
  EXPECT_FALSE(menu->isOpened());
  EXPECT_EQ(profiles(), before);
  // Bounded, so a menu that never opens fails the assertion below instead of hanging the test.
  for (int i = 0; i < 120 && !menu->isOpened(); ++i) Step();
  ASSERT_TRUE(menu->isOpened());
  EXPECT_EQ(profiles(), before + 1);
  // Closing the menu later opens no second profile.
  menu->Close();
  // Leaves time for the closing to run and for a second profile to appear if the callback were to
  // fire again.
  Step(60);
  EXPECT_EQ(profiles(), before + 1);
}

}  // namespace
