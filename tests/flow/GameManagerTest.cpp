/*
 * Drives a GameManager on the test engine and checks its shared canvas, its stored selections, its
 * scene loading and the error pop-up with its effect on fades. StartManagers builds the managers
 * below a startup object; Reporter then raises errors and assertions, and Dialogs finds the
 * pop-ups they put on the overlay canvas. The release fixture reuses the same path, but first
 * points the engine's resource root at a temporary folder with another environment recipe, which
 * it undoes on teardown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "app/ICommonCanvas.h"
#include "app/ServiceSlot.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "outgame/lobby/OutGameManager.h"
#include "sequencer/FDEBUG.h"
#include "tests/support/EngineTest.h"
#include "ui/CommonDialogue.h"
#include "ui/FadeManager.h"

namespace {

using app::GameManager;
using BaseSystem::UI::FadeManager;
using GameDefine::GAMESCENE;
using sequencer::FDEBUG;

// Reports as its own class, so the pop-up's class and method lines are known.
struct Reporter {
  // The method name becomes the second line of the pop-up, so renaming Fail or Check breaks the
  // expected texts below.
  static void Fail(const char* message) { FDEBUG_ERROR(Reporter, message); }
  static void Check(bool ok, const char* message) { FDEBUG_ASSERT(Reporter, ok, message); }
};
// Ends in a newline because the method name follows: the error text reads "[ERROR]", this line,
// "Fail", then "boom".
constexpr const char* kReporterLines = "(anonymous namespace)::Reporter\n";

class GameManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    startup = engine::SceneObject::Create("GameApp");
    // The managers hang below this object, so they outlive the scene loads of the LoadLevel test
    // and can still be asked for their state afterwards.
    engine::DontDestroyOnLoad(startup);
  }
  // GameManager comes first because the fade image ends up on its common canvas. OutGameManager
  // supplies the overlay canvas where the pop-ups appear.
  GameManager* StartManagers() {
    engine::SceneObject* holder = engine::SceneObject::Create("GameManager");
    holder->GetTransform()->SetParent(startup->GetTransform(), false);
    GameManager* manager = holder->AddComponent<GameManager>();
    holder->AddComponent<FadeManager>()->Initialize();
    OutGame::OutGameManager::CreateOnStartup(startup->GetTransform());
    return manager;
  }
  // Call StartManagers first, since the search begins at OutGameManager's overlay canvas.
  static std::vector<Utility::CommonDialogue*> Dialogs() {
    return OutGame::OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentsInChildren<Utility::CommonDialogue>(true);
  }
  engine::SceneObject* startup = nullptr;
};

TEST_F(GameManagerTest, ItMakesTheCommonCanvasAndInstallsItself) {
  GameManager* manager = StartManagers();
  ASSERT_NE(manager->commonCanvas(), nullptr);
  EXPECT_EQ(manager->commonCanvas()->SortingOrder(), 800);
  EXPECT_EQ(manager->commonCanvasObject()->GetTransform()->Parent(), manager->GetSceneObject()->GetTransform());
  ASSERT_NE(app::ServiceSlot<app::ICommonCanvas>::Get(), nullptr);
  EXPECT_EQ(app::ServiceSlot<app::ICommonCanvas>::Get()->commonCanvasObject(), manager->commonCanvasObject());
  EXPECT_TRUE(static_cast<bool>(FDEBUG::popupErrorCallback()));
  // The fade image sits on the common canvas.
  EXPECT_EQ(FadeManager::Instance()->beta()->GetSceneObject()->GetTransform()->Parent(), manager->commonCanvasObject()->GetTransform());
}

TEST_F(GameManagerTest, SelectionsStartAtTheirDefaultsAndTheBattleParamsClear) {
  GameManager* manager = StartManagers();
  EXPECT_EQ(manager->LastFocusDeckNumber(), 1);
  EXPECT_EQ(manager->CurrentEditDeckNumber(), 0);
  EXPECT_FALSE(manager->bannerDetailId().has_value());
  EXPECT_EQ(manager->fadeType(), GameManager::FADE_TYPE::NORMAL);
  EXPECT_EQ(manager->nowScene(), GAMESCENE::NONE);
  GameManager::SingleBattleParams& params = manager->singleBattleParams();
  params.missionID = 5;
  params.deckNumber = 2;
  params.helperID = "h";
  params.orderMissionID = "o";
  params.isCleared = true;
  // Reads through a second call to prove that the accessor hands out the stored object: with a
  // copy, the 5 written above would be lost.
  EXPECT_EQ(manager->singleBattleParams().missionID, 5);
  params.Clear();
  EXPECT_EQ(params.missionID, 0);
  EXPECT_EQ(params.deckNumber, 0);
  EXPECT_FALSE(params.helperID.has_value());
  EXPECT_FALSE(params.orderMissionID.has_value());
  EXPECT_FALSE(params.isCleared);
}

TEST_F(GameManagerTest, LoadLevelLoadsTheSceneAtOnceAndKeepsThePreviousOne) {
  std::vector<std::string> built;
  // Each builder keeps a reference to `built`, so these scenes may load only while this test body
  // runs.
  for (const char* name : {"SceneBattle", "SceneMission"})
    engine::SceneManager::RegisterScene(name, [&built, name](engine::Scene&) { built.push_back(name); });
  GameManager* manager = StartManagers();
  manager->LoadLevel(GAMESCENE::MISSION);
  // No Step runs between the loads and the checks, so both builders must have run inside
  // LoadLevel. This second call moves MISSION from now to previous, and next is back at NONE.
  manager->LoadLevel(GAMESCENE::BATTLE, GameManager::FADE_TYPE::RESULT_WIN);
  EXPECT_EQ(built, (std::vector<std::string>{"SceneMission", "SceneBattle"}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "SceneBattle");
  EXPECT_EQ(manager->prevScene(), GAMESCENE::MISSION);
  EXPECT_EQ(manager->nowScene(), GAMESCENE::BATTLE);
  EXPECT_EQ(manager->nextScene(), GAMESCENE::NONE);
}

// The error has to drop a fade already under way and refuse new ones; pressing the dialog's button
// lifts the refusal.
TEST_F(GameManagerTest, AnErrorEndsTheFadeAndHoldsFadesOffUntilAnswered) {
  StartManagers();
  FadeManager* fade = FadeManager::Instance();
  fade->FadeOut(engine::Color::black);
  Step(5);
  ASSERT_TRUE(fade->IsActive());
  Reporter::Fail("boom");
  EXPECT_FALSE(fade->IsOverlay());
  EXPECT_FALSE(fade->requestEnable());
  // Sixty more frames would show a fade that was merely paused and came back.
  Step(60);
  EXPECT_FALSE(fade->IsOverlay());
  fade->FadeOut(engine::Color::black);
  EXPECT_FALSE(fade->IsOverlay());

  auto dialogs = Dialogs();
  ASSERT_EQ(dialogs.size(), 1U);
  EXPECT_EQ(dialogs[0]->textTitle()->GetText(), std::string("[ERROR]") + kReporterLines + "Fail\nboom");
  auto* button = dialogs[0]->buttonRoot()->GetSceneObject()->GetComponentInChildren<engine::Button>();
  ASSERT_NE(button, nullptr);
  button->onClick().Invoke();
  EXPECT_TRUE(fade->requestEnable());
  fade->FadeOut(engine::Color::black);
  EXPECT_TRUE(fade->IsOverlay());
}

TEST_F(GameManagerTest, AFailedAssertionShowsItsOwnPrefixBeforeItRaises) {
  StartManagers();
  Reporter::Check(true, "fine");
  EXPECT_TRUE(Dialogs().empty());
  // The dialog is still there after the throw, so it was made before the exception left the call.
  EXPECT_THROW(Reporter::Check(false, "x > 0"), FDEBUG::AssertionFailed);
  ASSERT_EQ(Dialogs().size(), 1U);
  EXPECT_EQ(Dialogs()[0]->textTitle()->GetText(), std::string("[ASSERT]") + kReporterLines + "Check\nx > 0");
}

// No OutGameManager exists here, so no button could ever turn fades back on; an error must
// therefore leave them enabled.
TEST_F(GameManagerTest, WithoutADialogToAnswerFadesStayOn) {
  engine::SceneObject* holder = engine::SceneObject::Create("GameManager");
  holder->AddComponent<GameManager>();
  holder->AddComponent<FadeManager>()->Initialize();
  Reporter::Fail("no lobby yet");
  EXPECT_TRUE(FadeManager::Instance()->requestEnable());
}

TEST_F(GameManagerTest, TheDiagnosticLogHandlerMakesTwoObjects) {
  GameManager* manager = StartManagers();
  manager->TestLogCallBackHandler("cond", "trace", 0);
  EXPECT_NE(engine::SceneObject::Find("cond"), nullptr);
  EXPECT_NE(engine::SceneObject::Find("trace"), nullptr);
}

// A build that is not for development: the resources with another environment recipe.
class ReleaseGameManagerTest : public GameManagerTest {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    savedRoot_ = engine::Resources::Root();
    folder_ = fs::temp_directory_path() / "w18_release_resources";
    // Clears what an aborted run may have left, because create_symlink throws when the name
    // already exists.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The recipe is left out of the links: writing the replacement through a link would overwrite
    // the real file.
    for (const auto& entry : fs::directory_iterator(savedRoot_))
      if (entry.path().filename() != "ApplicationEnvironmentRecipe.json")
        fs::create_symlink(entry.path(), folder_ / entry.path().filename());
    // The temporary stream closes at the end of this statement, so the recipe is complete on disk
    // before the root changes.
    std::ofstream(folder_ / "ApplicationEnvironmentRecipe.json")
        << R"({"GameServer": {"Name": "Live"}, "IsDevelopmentBuild": false})";
    // Must precede the base set-up, so that anything read from there on comes from the release
    // folder.
    engine::Resources::SetRoot(folder_.string());
    GameManagerTest::SetUp();
  }
  void TearDown() override {
    GameManagerTest::TearDown();
    engine::Resources::SetRoot(savedRoot_);
    // Comes last, once the root no longer points here. remove_all deletes the links themselves and
    // leaves the real resources alone.
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
  std::string savedRoot_;
};

// Same call as in the development case, but the pop-up shows just the prefix and the generic
// label, without class, method or message.
TEST_F(ReleaseGameManagerTest, TheErrorDetailStaysInTheLog) {
  StartManagers();
  Reporter::Fail("reply 500 from user 81723");
  ASSERT_EQ(Dialogs().size(), 1U);
  const std::string shown = Dialogs()[0]->textTitle()->GetText();
  EXPECT_EQ(shown.find("81723"), std::string::npos);
  EXPECT_EQ(shown, std::string("[ERROR]") + GameManager::GENERIC_ERROR_LABEL);
}

}  // namespace
