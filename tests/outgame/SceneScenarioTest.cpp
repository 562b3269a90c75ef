/*
 * Plays scenarios through their host scene in both load modes and checks what the caller hears,
 * when the bars fade and what happens to the fade sheet. In single mode the changer only records
 * the request, so the tests load the scene themselves. In additive mode a sheet covers the lobby,
 * moves into the scenario scene, uncovers it for the script, covers it again and returns to the
 * overlay canvas before the scene unloads and the callback runs. The fixture supplies the scenario
 * rows, the script player and a lobby whose bars are already showing.
 */
#include "outgame/lobby/SceneScenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ISceneScenario.h"
#include "app/ServiceSlot.h"
#include "data/master/MasterData.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "outgame/lobby/CommonFooter.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/CommonStatusBar.h"
#include "outgame/lobby/IScenarioScriptManager.h"
#include "outgame/lobby/ScenarioScriptStandIn.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "ui/TEMPLATE_TYPE.h"

namespace {

using OutGame::SceneScenario;
using OutGame::TEMPLATE_TYPE;
using CallScene = OutGame::ScenarioDefine::CallScene;
using Change = OutGame::testing::ChangerLog::Change;
using engine::LoadSceneMode;

// The changer as the host reads it on the way back.
struct Changer : OutGame::testing::ChangerLog {
  // Where the host returns to when the caller gave no callback; it turns up as the second recorded
  // change in that case.
  std::string last = "SceneBaseCamp";
  const std::string& lastSceneName() const override { return last; }
};

class SceneScenarioTest : public OutGame::testing::LobbyShellTest {
 protected:
  // The base set-up runs first, and this fixture's own changer and script player go into the slots
  // after it, so these are the ones in place when the scenes load. The sixty frames at the end let
  // the bars finish appearing, since the fade-out checks need visible bars to start from.
  void SetUp() override {
    LobbyShellTest::SetUp();
    app::ServiceSlot<app::ISceneChangeState>::Set(changer2);
    app::ServiceSlot<OutGame::IScenarioScriptManager>::Set(player);
    engine::Screen::SetResolution(1920, 1080, true);
    // Rows 1 and 2 share the same situation and option, so a lookup must choose between them: the
    // first, tutorial_01, wins over tutorial_01_again. Row 3 differs in both values.
    SetRows({{1, "tutorial_01", 3, 1}, {2, "tutorial_01_again", 3, 1}, {3, "gasha_05", 4, 5}});
    // The builder runs at each load and makes a fresh root. Its Stage child matters to the sheet
    // checks: with the sheet added the root has two children, so index 1 is in front, index 0 is
    // behind, and the two can be told apart.
    if (registerScenarioScene) engine::SceneManager::RegisterScene(SceneScenario::SCENE_NAME, [](engine::Scene&) {
      engine::SceneObject* root = engine::SceneObject::Create("ScenarioRoot");
      root->AddComponent<engine::RectTransform>();
      auto* canvas = root->AddComponent<engine::Canvas>();
      auto* scaler = root->AddComponent<engine::CanvasScaler>();
      engine::RectTransform::Create("Stage", root->GetTransform());
      auto* host = root->AddComponent<SceneScenario>();
      host->SetRootCanvas(canvas);
      host->SetCanvasScaler(scaler);
    });
    engine::SceneManager::RegisterScene("SceneLobby", [](engine::Scene&) { engine::SceneObject::Create("LobbyState"); });
    engine::SceneManager::LoadScene("SceneLobby");
    OutGame::CommonStatusBar::Create();
    OutGame::CommonStatusBar::FadeIn();
    Step(60);
    ASSERT_FALSE(OutGame::CommonHeader::Instance()->isFadedOut());
  }
  // The scenario table is static and would outlive the test, so it is emptied here.
  void TearDown() override {
    Master::MasterData::SetScenario(nullptr);
    LobbyShellTest::TearDown();
  }

  struct Row {
    int32_t id;
    std::string file;
    int32_t callScene;
    int32_t option;
  };
  // Replaces the whole table and keeps the rows in the order given, which counts because the
  // lookup takes the first match.
  static void SetRows(const std::vector<Row>& rows) {
    auto group = std::make_shared<Master::Scenario>();
    for (const Row& r : rows) {
      auto row = std::make_shared<Master::mst_scenario>();
      row->id = r.id;
      row->file_name = r.file;
      row->call_scene = r.callScene;
      row->option_id = r.option;
      group->mst_scenario.push_back(row);
    }
    Master::MasterData::SetScenario(group);
  }

  // The callback notes two things at once: the flag it was given, and whether the scenario scene
  // was still loaded at that moment. The second list lets a test prove that unloading came before
  // the call. Without a callback an empty function is passed, which is how the host knows to go
  // back by itself.
  void Play(LoadSceneMode mode, bool withCallback = true) {
    std::function<void(bool)> callback;
    if (withCallback)
      callback = [this](bool played) {
        ends.push_back(played);
        engine::Scene* scene = engine::SceneManager::GetSceneByName(SceneScenario::SCENE_NAME);
        sceneLoadedAtEnd.push_back(scene && scene->IsLoaded());
      };
    SceneScenario::PlayScenarioIfExist(CallScene::Tutorial, 1, mode, true, std::move(callback));
  }
  // Bit 2 of the transition state stands for fading out, bit 1 for fading in; both bars must
  // agree.
  static bool BarsFadingOut() {
    return (OutGame::CommonHeader::Instance()->transitionState() & 2) != 0 &&
           (OutGame::CommonFooter::Instance()->transitionState() & 2) != 0;
  }
  static bool BarsFadingIn() {
    return (OutGame::CommonHeader::Instance()->transitionState() & 1) != 0 &&
           (OutGame::CommonFooter::Instance()->transitionState() & 1) != 0;
  }
  // The lookup can give null, and a scene it does find may still be on its way in or out, so both
  // are checked.
  static bool ScenarioLoaded() {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(SceneScenario::SCENE_NAME);
    return scene && scene->IsLoaded();
  }
  static engine::Transform* ScenarioRoot() {
    engine::SceneObject* root = engine::SceneObject::Find("ScenarioRoot");
    return root ? root->GetTransform() : nullptr;
  }
  // Steps until the condition holds, at most `frames` frames; whether it did.
  bool StepUntil(const std::function<bool()>& done, int frames = 200) {
    // The condition is tested before each step, so one that already holds costs no frame. The call
    // after the loop covers the last step: with a limit of 2 the condition is looked at after 0, 1
    // and 2 steps.
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
  }

  // Read by SetUp, so a derived fixture has to change it in its constructor.
  bool registerScenarioScene = true;
  std::shared_ptr<Changer> changer2 = std::make_shared<Changer>();
  // Hides the base fixture's member of the same name; in this file the name means the script
  // player.
  std::shared_ptr<OutGame::ScenarioScriptStandIn> player = std::make_shared<OutGame::ScenarioScriptStandIn>();
  std::vector<bool> ends;
  std::vector<bool> sceneLoadedAtEnd;
};

TEST_F(SceneScenarioTest, TheFirstRowOfTheSituationAndOptionIsTheScenario) {
  EXPECT_EQ(SceneScenario::FindScenarioName(CallScene::Tutorial, 1), "tutorial_01");
  EXPECT_EQ(SceneScenario::FindScenarioName(CallScene::Gasha, 5), "gasha_05");
  // Situation and option must match in the same row. Gasha exists with option 5 and option 1
  // exists for Tutorial, yet Gasha with option 1 finds nothing.
  EXPECT_EQ(SceneScenario::FindScenarioName(CallScene::Gasha, 1), std::nullopt);
  EXPECT_EQ(SceneScenario::FindScenarioName(CallScene::Tutorial, 5), std::nullopt);
  EXPECT_TRUE(SceneScenario::IsExist(CallScene::Tutorial, 1));
  EXPECT_FALSE(SceneScenario::IsExist(CallScene::Event, 0));
  Master::MasterData::SetScenario(nullptr);
  EXPECT_FALSE(SceneScenario::IsExist(CallScene::Tutorial, 1));
}

TEST_F(SceneScenarioTest, WithoutARowTheCallerHearsFalseAtOnceAndNothingFades) {
  for (LoadSceneMode mode : {LoadSceneMode::Single, LoadSceneMode::Additive}) {
    ends.clear();
    SceneScenario::PlayScenarioIfExist(CallScene::Event, 9, mode, false, [this](bool played) { ends.push_back(played); });
    // Checked with no step in between: the caller is told during the call itself, not a frame
    // later.
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_FALSE(BarsFadingOut());
    EXPECT_TRUE(changer2->changes.empty());
    EXPECT_EQ(SceneScenario::fadeSheet(), nullptr);
    Step(40);
    EXPECT_FALSE(ScenarioLoaded());
    EXPECT_FALSE(OutGame::CommonHeader::Instance()->isFadedOut());
  }
}

TEST_F(SceneScenarioTest, AFullChangeRunsTheScriptAndHandsTheEndToTheCaller) {
  Play(LoadSceneMode::Single);
  EXPECT_TRUE(BarsFadingOut());
  EXPECT_EQ(changer2->changes, (std::vector<Change>{{"SceneScenario", 1.0F, false}}));
  EXPECT_EQ(SceneScenario::fadeSheet(), nullptr);
  // The changer's part.
  engine::SceneManager::LoadScene(SceneScenario::SCENE_NAME);
  // One frame is enough for the freshly loaded scene to begin the script and report ready.
  Step();
  ASSERT_EQ(player->begun.size(), 1u);
  EXPECT_EQ(player->begun[0].fileName, "tutorial_01");
  EXPECT_TRUE(player->begun[0].skipEnable);
  EXPECT_EQ(changer2->readies, 1);
  EXPECT_TRUE(ends.empty());
  ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_EQ(player->blackFadeOuts, 1);
  EXPECT_EQ(player->unloads, 1);
  EXPECT_EQ(changer2->changes.size(), 1u) << "the caller decides where to go";
}

TEST_F(SceneScenarioTest, AFullChangeWithoutCallbackGoesBackToThePreviousSceneWithTheBars) {
  Play(LoadSceneMode::Single, false);
  engine::SceneManager::LoadScene(SceneScenario::SCENE_NAME);
  // The first change is the request from Play; the second comes from the host after the script has
  // ended.
  ASSERT_TRUE(StepUntil([&] { return changer2->changes.size() == 2; }));
  ASSERT_EQ(player->begun.size(), 1u);
  EXPECT_EQ(changer2->changes, (std::vector<Change>{{"SceneScenario", 1.0F, false}, {"SceneBaseCamp", 1.0F, true}}));
  EXPECT_TRUE(BarsFadingIn());
  EXPECT_EQ(player->blackFadeOuts, 0);
}

TEST_F(SceneScenarioTest, AnAddedScenarioPlaysOverTheLobbyAndCallsBackOnlyOnceUnloaded) {
  player->scriptTime = 1.0F;
  // A Ref turns false once its object is destroyed, where a plain pointer would dangle. The lobby
  // object and the sheet are both held this way because the test asks later whether they still
  // exist.
  engine::Ref<engine::SceneObject> lobbyState = engine::SceneObject::Find("LobbyState");
  Play(LoadSceneMode::Additive);
  EXPECT_TRUE(BarsFadingOut());
  EXPECT_TRUE(changer2->changes.empty()) << "never through the scene changer";
  engine::Ref<engine::SceneObject> sheet = SceneScenario::fadeSheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->GetTransform()->Parent(), OutGame::OutGameManager::overlayCanvas());
  EXPECT_TRUE(sheet->GetComponent<engine::Animation>()->IsPlaying("fadeout"));
  Step(5);
  EXPECT_FALSE(ScenarioLoaded()) << "loaded only once the sheet covers the screen";

  ASSERT_TRUE(StepUntil([] { return ScenarioRoot() != nullptr; }));
  // The tight limit of two frames is part of the check: the sheet must move over as soon as the
  // new root exists, or the scenario would show uncovered.
  ASSERT_TRUE(StepUntil([&] { return sheet->GetTransform()->Parent() == ScenarioRoot(); }, 2));
  EXPECT_EQ(sheet->GetScene()->Name(), "SceneScenario");
  EXPECT_EQ(sheet->GetTransform()->GetSiblingIndex(), ScenarioRoot()->ChildCount() - 1) << "in front while it uncovers";
  EXPECT_TRUE(player->begun.empty()) << "the script waits for the sheet";
  ASSERT_TRUE(StepUntil([&] { return !player->begun.empty(); }));
  EXPECT_EQ(sheet->GetTransform()->GetSiblingIndex(), 0) << "behind everything once uncovered";
  EXPECT_TRUE(lobbyState) << "the lobby scene stays loaded beneath";
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "SceneLobby");

  // The music fade marks the start of the closing phase. The sheet has to be in front again by
  // then, while the script's data is not yet unloaded.
  ASSERT_TRUE(StepUntil([&] { return player->bgmFadeOuts == 1; }));
  EXPECT_EQ(sheet->GetTransform()->GetSiblingIndex(), ScenarioRoot()->ChildCount() - 1) << "in front to cover";
  EXPECT_EQ(player->unloads, 0);
  ASSERT_TRUE(StepUntil([&] { return player->unloads == 1; }));
  // Back on the overlay canvas before the scenario scene goes. Left inside, the sheet would be
  // destroyed with that scene and could not uncover the lobby.
  EXPECT_EQ(sheet->GetTransform()->Parent(), OutGame::OutGameManager::overlayCanvas());
  EXPECT_TRUE(ends.empty());
  ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_EQ(sceneLoadedAtEnd, std::vector<bool>{false});
  // Destruction shows only after a frame, so the sheet is checked one step after the callback.
  Step();
  EXPECT_FALSE(sheet);
  EXPECT_TRUE(lobbyState);
  EXPECT_TRUE(changer2->changes.empty());
  // Two pairs: fadeout covers the lobby and fadein uncovers the scenario, then fadeout covers the
  // scenario and fadein uncovers the lobby.
  EXPECT_EQ(player->animations, (std::vector<std::string>{"fadeout", "fadein", "fadeout", "fadein"}));
}

TEST_F(SceneScenarioTest, TheCanvasMatchesTheHeightOnlyWhenWiderThanSixteenByNine) {
  struct Case {
    int width, height;
    float match;
  };
  // Sixteen by nine is about 1.7778. 1920x1080 and 1280x720 meet it exactly and keep 0, 1921x1080
  // gives about 1.7787 and already switches to 1, and 1440x1080 at about 1.33 is narrower and
  // stays 0.
  for (const Case& c : {Case{1920, 1080, 0}, Case{1280, 720, 0}, Case{2400, 1080, 1}, Case{1921, 1080, 1}, Case{1440, 1080, 0}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::SetResolution(c.width, c.height, true);
    // The scene is loaded directly here, not through Play, so the file name and callback it reads
    // are set first.
    SceneScenario::SetLoadFileName("dev");
    SceneScenario::SetEndCallback(nullptr);
    engine::SceneManager::LoadScene(SceneScenario::SCENE_NAME, LoadSceneMode::Additive);
    Step();
    auto* scaler = ScenarioRoot()->GetSceneObject()->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match);
    // The old root has to be gone before the next pass, since ScenarioRoot() finds it by name and
    // could return the previous one with its old match value.
    engine::SceneManager::UnloadSceneAsync(SceneScenario::SCENE_NAME);
    Step(2);
  }
}

TEST_F(SceneScenarioTest, AnAddedStartWithoutItsSheetGivesTheBarsBackAndTellsTheCaller) {
  engine::SceneObject* sheetTemplate = OutGame::OutGameManager::Instance()->GetTemplateObject(TEMPLATE_TYPE::ScenarioFadeSheet);
  ASSERT_NE(sheetTemplate, nullptr);
  // Without the template no sheet can be made, so the start fails before any scene load. The step
  // lets the destruction take effect before Play looks for the template.
  engine::Destroy(sheetTemplate);
  Step();
  Play(LoadSceneMode::Additive);
  // No step since Play: this failure is reported during the call.
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_TRUE(BarsFadingIn());
  EXPECT_EQ(SceneScenario::fadeSheet(), nullptr);
  Step(60);
  EXPECT_FALSE(ScenarioLoaded());
  EXPECT_FALSE(OutGame::CommonHeader::Instance()->isFadedOut());
}

TEST_F(SceneScenarioTest, AnAddedEndWhoseSheetIsGoneStillUnloadsAndCallsBack) {
  player->scriptTime = 1.0F;
  Play(LoadSceneMode::Additive);
  ASSERT_TRUE(StepUntil([&] { return !player->begun.empty(); }));
  // Taken away while the script runs, so the closing phase finds no sheet to animate. It must go
  // on without one, or the scene would stay loaded and the caller would wait forever.
  engine::Destroy(SceneScenario::fadeSheet());
  ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_EQ(sceneLoadedAtEnd, std::vector<bool>{false});
  EXPECT_EQ(player->unloads, 1);
}

class SceneScenarioMissingTest : public SceneScenarioTest {
 protected:
  // The fixture is constructed before SetUp runs, so the flag is already false when the scenes are
  // registered and the scenario's name stays unknown.
  SceneScenarioMissingTest() { registerScenarioScene = false; }
};

TEST_F(SceneScenarioMissingTest, AnAddedStartWhoseSceneCannotLoadUncoversTheLobbyAndTellsTheCaller) {
  Play(LoadSceneMode::Additive);
  // The sheet exists because covering comes first; the load fails only after that, which is why
  // the caller hears of it some frames later.
  ASSERT_TRUE(SceneScenario::fadeSheet());
  ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_TRUE(BarsFadingIn());
  Step();
  EXPECT_EQ(SceneScenario::fadeSheet(), nullptr);
  // No animation is left under the overlay canvas, so no leftover sheet can go on covering the
  // lobby.
  EXPECT_EQ(OutGame::OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentInChildren<engine::Animation>(true), nullptr);
}

TEST_F(SceneScenarioTest, TheLobbyInstallsTheHostForTheTutorialUnlessOneIsThere) {
  // Made by the fixture's lobby manager.
  app::ISceneScenario* installed = app::ServiceSlot<app::ISceneScenario>::Get();
  ASSERT_NE(dynamic_cast<OutGame::SceneScenarioService*>(installed), nullptr);
  installed->PlayScenarioIfExist(CallScene::Tutorial, 1, LoadSceneMode::Single, false, nullptr);
  EXPECT_EQ(changer2->changes, (std::vector<Change>{{"SceneScenario", 1.0F, false}}));

  // Does nothing when called; only its address matters, to show that Install() keeps a host
  // already in the slot.
  struct Other : app::ISceneScenario {
    void PlayScenarioIfExist(CallScene, int32_t, LoadSceneMode, bool, std::function<void(bool)>) override {}
  };
  auto other = std::make_shared<Other>();
  app::ServiceSlot<app::ISceneScenario>::Set(other);
  SceneScenario::Install();
  EXPECT_EQ(app::ServiceSlot<app::ISceneScenario>::Get(), other.get());
  EXPECT_EQ(app::ServiceSlot<OutGame::IScenarioScriptManager>::Get(), player.get());
}

}  // namespace
