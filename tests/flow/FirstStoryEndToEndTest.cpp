// The first story of a new player over loopback, on the boot fixture's own bundles: the script
// from the script bundle opens the tutorial window from the special-object bundle, whose
// template's buttons and the back key walk gender, name and confirmation; the account is created
// with gender + 1, the player signs in, and the rest of the story speaks the typed name and the
// gender's words, with the gender's voice preloaded, before the tutorial moves on.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/ApplicationEnvironment.h"
#include "app/GameDefine.h"
#include "app/sound/AudioManager.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "flow/ReturnToTitleScript.h"
#include "flow/SceneChanger.h"
#include "flow/StartupInitializer.h"
#include "flow/StartupSteps.h"
#include "flow/TutorialManager.h"
#include "net/player/User.h"
#include "outgame/download/AssetDownloader.h"
#include "outgame/lobby/SceneScenario.h"
#include "outgame/scenario/ScenarioScriptManager.h"
#include "outgame/scenario/ScenarioTutorialWindow.h"
#include "outgame/title/FirstStartDialogs.h"
#include "outgame/title/SceneTitle.h"
#include "tests/support/BootFixtureServers.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "ui/OutOfWindow.h"

namespace {

using OutGame::ChoiceGender;
using OutGame::Confirmation;
using OutGame::InputName;
using OutGame::ScenarioTutorialWindow;
using WindowState = ScenarioTutorialWindow::State;

class FirstStoryEndToEndTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetPersistentDataPath(data_.Path().string());
    engine::Application::SetIsPlaying(true);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    app::ApplicationEnvironment environment = *app::ApplicationEnvironment::Instance();
    environment.GameServer->ApiUrl = servers_.GameServerUrl();
    app::ApplicationEnvironment::SetInstance(std::move(environment));
    app::StartupSteps::Install();
  }

  bool Pump(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  template <class T>
  static T* Opened() {
    T* found = engine::FindObjectOfType<T>();
    return found && found->isOpened() ? found : nullptr;
  }
  // The dialog of the window that takes buttons now.
  template <class T>
  T* Current() {
    if (!window_) return nullptr;
    for (T* dialog : window_->GetSceneObject()->GetComponentsInChildren<T>())
      if (dialog->GetSceneObject()->ActiveInHierarchy() && dialog->initialized()) return dialog;
    return nullptr;
  }
  // A button of the template, clicked as its touch would.
  void Click(const char* path) {
    engine::Transform* found = window_->GetSceneObject()->GetTransform()->Find(path);
    ASSERT_NE(found, nullptr) << path;
    auto* button = found->GetSceneObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->onClick().Invoke();
    Step();
  }
  void Back() {
    engine::Input::TapKey(engine::KeyCode::Escape);
    Step(40);  // past the back key's re-arm time
  }
  std::vector<test_support::RecordedRequest> RequestsTo(const std::string& call) const {
    std::vector<test_support::RecordedRequest> found;
    for (auto& request : servers_.Game().Requests())
      if (request.path.find(call) != std::string::npos) found.push_back(request);
    return found;
  }

  test_support::TempFolder data_;
  mutable test_support::BootFixtureServers servers_;
  engine::Ref<ScenarioTutorialWindow> window_;
};

TEST_F(FirstStoryEndToEndTest, GenderNameAndConfirmationWithBackKeysCreateTheAccountAndTheStorySpeaksTheNameAndGender) {
  OutGame::SceneTitle::SetIsAlertScreenDisplayed(true);
  app::StartupInitializer::Startup();
  engine::SceneManager::LoadScene(app::ReturnToTitleScript::TITLE_SCENE_NAME);
  ASSERT_TRUE(Pump([] { return OutGame::SceneTitle::IsExist() && OutGame::SceneTitle::Instance()->isTitleReady(); }));
  OutGame::SceneTitle::Instance()->OnClickStart();
  ASSERT_TRUE(Pump([] { return Opened<OutGame::ToSDialogue>() != nullptr; }));
  Opened<OutGame::ToSDialogue>()->OnClickAgree();
  ASSERT_TRUE(Pump([] { return Opened<OutGame::StartDialogue>() != nullptr; }));
  Opened<OutGame::StartDialogue>()->OnClickNewGame();
  ASSERT_TRUE(Pump([] { return Opened<OutGame::StartGraphicDialog>() != nullptr; }));
  Opened<OutGame::StartGraphicDialog>()->OnClickButton(static_cast<std::int32_t>(OutGame::StartGraphicDialog::Graphic::HIGH));
  OutGame::AssetDownloader* downloader = nullptr;
  // The story's bundles are the tutorial's set: the movie notice comes first, and goes with the
  // back key once it has opened (there is no movie to play after it).
  ASSERT_TRUE(Pump([&] {
    downloader = engine::FindObjectOfType<OutGame::AssetDownloader>();
    return downloader && downloader->isVideoPlaying();
  }));
  int frames = 0;
  ASSERT_TRUE(Pump([&] {
    if (++frames % 60 == 0 && downloader->isVideoPlaying() && BaseSystem::UI::OutOfWindow::Instance()->IsWindowExist())
      engine::Input::TapKey(engine::KeyCode::Escape);
    return downloader->isFinished();
  }));
  EXPECT_FALSE(downloader->isVideoPlaying());
  downloader->OnPressStartButton();

  // The story's script opens the window from the special-object bundle.
  ASSERT_TRUE(Pump([&] {
    window_ = engine::FindObjectOfType<ScenarioTutorialWindow>();
    return window_ && app::SceneChanger::isReady() && Current<ChoiceGender>();
  }));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), OutGame::SceneScenario::SCENE_NAME);
  // The window's buttons are reachable by touches: the scene's canvas casts rays, and the fade
  // board over the stage lets them through.
  auto* sceneHost = engine::FindObjectOfType<OutGame::SceneScenario>();
  ASSERT_NE(sceneHost, nullptr);
  EXPECT_NE(sceneHost->GetSceneObject()->GetComponent<engine::GraphicRaycaster>(), nullptr);
  engine::Transform* board = sceneHost->GetSceneObject()->GetTransform()->Find("ScenarioStage/FadeBoard");
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(board->GetSceneObject()->GetComponent<engine::Image>()->RaycastTarget());
  EXPECT_EQ(app::TutorialManager::Instance()->State(), app::TutorialManager::TutorialState::Scenario1);
  EXPECT_TRUE(RequestsTo("users/create").empty());
  Back();  // nothing on the gender choice
  EXPECT_EQ(window_->inputParams().state, WindowState::ChoiceGender);

  Click("Gender/OkButton");
  ASSERT_NE(Current<InputName>(), nullptr);
  EXPECT_FALSE(window_->GetSceneObject()->GetTransform()->Find("Gender")->GetSceneObject()->ActiveSelf())
      << "the gender choice has left the screen";
  engine::InputField* field = Current<InputName>()->input();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetText(), "ユウ") << "the male default name from the text bundle";
  EXPECT_EQ(field->CharacterLimit(), InputName::TEXT_MAX_LENGTH) << "the template's field keeps the entry's limit";
  field->ActivateInputField();
  field->SetText("カイ");
  field->DeactivateInputField();
  Back();  // to the gender choice
  ASSERT_NE(Current<ChoiceGender>(), nullptr);
  Current<ChoiceGender>()->OnClickGenderButton(static_cast<int32_t>(ChoiceGender::Gender::Female), true);
  Click("Gender/OkButton");
  ASSERT_NE(Current<InputName>(), nullptr);
  EXPECT_EQ(field->GetText(), "アオイ") << "the female default after a typed male name";
  field->SetText("カイ\n");
  Click("Name/OkButton");
  ASSERT_NE(Current<Confirmation>(), nullptr);
  auto* shown = window_->GetSceneObject()->GetTransform()->Find("Confirm/NameText")->GetSceneObject()->GetComponent<engine::Text>();
  EXPECT_EQ(shown->GetText(), "カイ") << "the line break never reaches the name";
  Click("Confirm/BackButton");
  ASSERT_NE(Current<InputName>(), nullptr);
  Click("Name/OkButton");
  ASSERT_NE(Current<Confirmation>(), nullptr);
  Back();
  ASSERT_NE(Current<InputName>(), nullptr);
  Click("Name/OkButton");
  ASSERT_NE(Current<Confirmation>(), nullptr);
  EXPECT_TRUE(RequestsTo("users/create").empty()) << "nothing is sent before the confirmation";

  Click("Confirm/OkButton");
  ASSERT_TRUE(Pump([&] { return !window_; }));
  const auto creates = RequestsTo("users/create");
  ASSERT_EQ(creates.size(), 1u);
  EXPECT_EQ(creates[0].JsonBody()["message"]["name"], "カイ");
  EXPECT_EQ(creates[0].JsonBody()["message"]["gender"], 2);
  EXPECT_EQ(RequestsTo("users/login").size(), 1u);
  EXPECT_EQ(data::record::RecordBanker::Instance()->userRecord()->userId(), servers_.AccountUserId());
  EXPECT_TRUE(Ostrel::Network::User::isLoggedIn());
  EXPECT_EQ(Ostrel::Network::User::name(), "カイ");
  EXPECT_EQ(Ostrel::Network::User::gender(), GameDefine::GenderType::Female);

  OutGame::ScenarioScriptManager* manager = OutGame::ScenarioScriptManager::Instance();
  ASSERT_TRUE(manager->commandList());
  const std::vector<std::string> story = *manager->commandList();
  ASSERT_EQ(story.size(), 4u);
  EXPECT_EQ(story[2], "text,guide,案内人,カイさん、ようこそ。<voice=V_TUTORIAL_GUIDE_FEMALE>");
  // The gender's voice was preloaded for the line, the other one never.
  auto* clips = BaseSystem::Audio::AudioManager::Instance()->audioClipManager();
  EXPECT_NE(clips->GetLoadedClip("V_TUTORIAL_GUIDE_FEMALE"), nullptr);
  EXPECT_EQ(clips->GetLoadedClip("V_TUTORIAL_GUIDE_MALE"), nullptr);
  EXPECT_EQ(story[3], "text,hero,カイ,よろしくお願いします。");

  // The story runs out and the tutorial goes on to its first battle.
  ASSERT_TRUE(Pump([] { return app::TutorialManager::Instance()->State() != app::TutorialManager::TutorialState::Scenario1; }));
  EXPECT_EQ(app::TutorialManager::Instance()->State(), app::TutorialManager::TutorialState::InGame1);
  EXPECT_EQ(RequestsTo("users/create").size(), 1u);
}

}  // namespace
