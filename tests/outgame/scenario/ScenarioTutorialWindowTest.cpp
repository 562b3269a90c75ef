/*
 * Takes a new player through the tutorial window, from gender to name to confirmation, on top of a
 * running script and against scripted server replies. Confirming creates the account and logs in;
 * the window then puts the player's words into the loaded script, ends the command that held it
 * and destroys itself. A refused creation leads back to the confirmation with the script still
 * held. The last two tests need no server: one covers the cleaning of typed names, the other the
 * clicks a dialog ignores while its panel is moving.
 */
#include "outgame/scenario/ScenarioTutorialWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EscapeButtonObserver.h"
#include "data/master/MasterData.h"
#include "data/records/RecordBanker.h"
#include "engine/input/Input.h"
#include "net/player/User.h"
#include "ui/MappedText.h"
#include "outgame/scenario/ScenarioStage.h"
#include "tests/app/sound/SoundTestSupport.h"
#include "tests/net/GameServerFixture.h"
#include "tests/support/OneServedBundle.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/ZoomInPanel.h"

namespace {

using OutGame::ChoiceGender;
using OutGame::Confirmation;
using OutGame::InputName;
using OutGame::ScenarioScriptManager;
using OutGame::ScenarioTutorialWindow;
using test_support::ScriptedReply;
using Params = ScenarioTutorialWindow::TutorialInputParams;

engine::SceneObject* Child(const char* name, engine::SceneObject* parent) {
  engine::SceneObject* child = engine::SceneObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  return child;
}

// Default-name keys as the text mapper knows them.
struct Names : BaseSystem::UI::ITextMapper {
  bool IsExist(std::string_view key) const override { return key == "male_name" || key == "female_name"; }
  // Every key but male_name gives "Hanako"; IsExist lets only female_name through besides it.
  std::string GetStringByKey(std::string_view key) const override { return key == "male_name" ? "Taro" : "Hanako"; }
};

class ScenarioTutorialWindowTest : public gameservertest::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    Ostrel::Network::User::Install();
    engine::SceneObject::Create("GameApp")->AddComponent<app::EscapeButtonObserver>();
    audioHost = engine::SceneObject::Create("AudioHost");
    // The scripted loader records the clips asked for, which lets a test see exactly which voices
    // a finished window loads.
    audioHost->AddComponent<BaseSystem::Audio::AudioManager>()->SetAudioClipLoader(clips);
    BaseSystem::UI::MappedText::SetEngine(&names);
    // The rows must be in place before a story starts, because preparing and renaming its lines
    // depends on them.
    SetReplaceRows();
    engine::SceneObject* root = engine::SceneObject::Create("ScenarioRoot");
    root->AddComponent<engine::RectTransform>();
    manager = OutGame::ScenarioStage::Build(root->GetTransform());
    Step();
  }
  void TearDown() override {
    // The mapper is a member of this fixture, so the static pointer to it has to go before the
    // fixture is destroyed.
    BaseSystem::UI::MappedText::SetEngine(nullptr);
    Master::MasterData::SetScenario(nullptr);
    Master::MasterData::Reset();
    GameServerTest::TearDown();
  }
  static void SetReplaceRows() {
    auto group = std::make_shared<Master::Scenario>();
    int id = 0;
    // The first element names std::tuple so that the type of the list can be deduced; the other
    // braces convert to it.
    for (auto [from, to, special] : {std::tuple{"PLAYER", "", 1}, {"GENDER_V", "V_MALE,V_FEMALE", 2}, {"WORD", "lad,lass", 2}}) {
      auto row = std::make_shared<Master::mst_scenario_replace>();
      row->id = ++id;
      row->from = from;
      row->to = to;
      row->special_id = special;
      group->mst_scenario_replace.push_back(row);
    }
    Master::MasterData::SetScenario(group);
    Master::MasterData::Reset();
  }

  // The first story up to its tutorial window, with the window made here (the bundle's template
  // wiring is not under test).
  void BeginStory() {
    bundle = std::make_unique<test_support::OneServedBundle>(
        "scenario/scenariotext.bundle", "first.txt",
        "wait,100000\r\ntext,hero,PLAYER,Hello PLAYER the WORD<voice=GENDER_V>\r\nvoice,gender_c_voice_01");
    manager->StartRoutine(manager->BeginScript("first", [this] { ++ends; }, false));
    for (int i = 0; i < 30 && !bundle->Answer(); ++i) Step();
    for (int i = 0; i < 60 && manager->state() == ScenarioScriptManager::ScenarioState::Init; ++i) Step();
    Step();  // the wait line holds the script as the window's open_object would

    engine::SceneObject* object = engine::SceneObject::Create("tutorial_window");
    window = object->AddComponent<ScenarioTutorialWindow>();
    gender = Child("Gender", object)->AddComponent<ChoiceGender>();
    input = Child("Input", object)->AddComponent<engine::InputField>();
    name = Child("Name", object)->AddComponent<InputName>();
    // The name dialog needs its field and its keys before the window opens, since it fills in the
    // default name when the player gets there.
    name->SetInput(input);
    name->SetDefaultNameKeys("male_name", "female_name");
    confirmationText = Child("NameText", object)->AddComponent<engine::Text>();
    confirmation = Child("Confirm", object)->AddComponent<Confirmation>();
    confirmation->SetNameText(confirmationText);
    // The objects go in the order of the steps: gender, name, confirmation.
    window->SetWindowObjects({gender->GetSceneObject(), name->GetSceneObject(), confirmation->GetSceneObject()});
    // A Ref turns false once its object is destroyed, which the plain window pointer can't show.
    // The tests wait on it to learn that the window is finished.
    alive = object;
    // Without saved input the window starts at the gender choice, with male selected.
    window->Open(std::nullopt);
  }
  void Back() {
    engine::Input::TapKey(engine::KeyCode::Escape);
    Step(40);  // past the back key's re-arm time
  }
  void ScriptAccount(int genderCode) {
    server.Script("/game_server/api/users/create.mpac",
                  ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"user_id", "new-user"}, {"secret", "k3y"}}}}));
    // The login reply always names the player "Kai", whatever was typed. A script line that reads
    // "Kai" after another name was entered therefore shows that the words come from the account,
    // not from the input field.
    server.Script("/game_server/api/users/login.mpac",
                  ScriptedReply::MsgPack({{"error_code", 0},
                                          {"message",
                                           {{"user", {{"id", "new-user"}, {"name", "Kai"}}},
                                            {"characters", {{{"user_id", "new-user"}, {"mst_character_id", 1}, {"level", 1},
                                                             {"gender", genderCode}}}}}}}));
    server.Always("/game_server/api/actions/boot.mpac", ScriptedReply::MsgPack({{"error_code", 0}}));
  }
  bool StepUntil(const std::function<bool()>& done, int limit = 3000) {
    // The real millisecond per frame gives work outside the frame loop time to finish, about three
    // seconds at the default limit. The condition is read once more at the end, so success on the
    // last frame still counts.
    for (int i = 0; i < limit && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  Names names;
  // Created with the fixture, because SetUp already hands it to the audio manager.
  std::shared_ptr<sound_test::ScriptedClipLoader> clips = std::make_shared<sound_test::ScriptedClipLoader>();
  engine::SceneObject* audioHost = nullptr;
  ScenarioScriptManager* manager = nullptr;
  std::unique_ptr<test_support::OneServedBundle> bundle;
  ScenarioTutorialWindow* window = nullptr;
  ChoiceGender* gender = nullptr;
  engine::InputField* input = nullptr;
  InputName* name = nullptr;
  Confirmation* confirmation = nullptr;
  engine::Text* confirmationText = nullptr;
  engine::Ref<engine::SceneObject> alive;
  int ends = 0;
};

TEST_F(ScenarioTutorialWindowTest, GenderNameAndConfirmationWithBackKeysThenTheAccountAndTheNamedScript) {
  BeginStory();
  EXPECT_EQ(window->inputParams().state, ScenarioTutorialWindow::State::ChoiceGender);
  EXPECT_EQ(gender->selecting(), ChoiceGender::Gender::Male);
  Back();  // nothing on the gender choice
  EXPECT_EQ(window->inputParams().state, ScenarioTutorialWindow::State::ChoiceGender);

  gender->OnClickButton(1);
  EXPECT_EQ(window->inputParams().state, ScenarioTutorialWindow::State::InputName);
  EXPECT_EQ(input->GetText(), "Taro");
  input->SetText("Kai");
  Back();  // back to the gender choice, the typed name kept
  EXPECT_EQ(window->inputParams().state, ScenarioTutorialWindow::State::ChoiceGender);
  gender->OnClickButton(1);
  // The gender has not changed, so going forward again keeps the typed name instead of the
  // default.
  EXPECT_EQ(input->GetText(), "Kai");
  name->OnClickButton(2);
  EXPECT_EQ(confirmationText->GetText(), "Kai");
  Back();
  EXPECT_EQ(window->inputParams().state, ScenarioTutorialWindow::State::InputName);
  name->OnClickButton(2);

  // The replies have to be scripted before the confirming click, which sends the first request.
  ScriptAccount(1);
  // Clips requested while the story was starting are left out of the later comparison.
  const size_t loadsBefore = clips->requests.size();
  confirmation->OnClickButton(3);
  ASSERT_TRUE(StepUntil([&] { return !alive; }));
  // The wait line had 100 seconds to run, so only the closing window can have ended it.
  EXPECT_TRUE(manager->commandEnd());

  const auto requests = server.Requests();
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/game_server/api/users/create.mpac");
  EXPECT_EQ(requests[0].JsonBody()["message"]["name"], "Kai");
  EXPECT_EQ(requests[0].JsonBody()["message"]["gender"], 1);
  EXPECT_EQ(data::record::RecordBanker::Instance()->userRecord()->userId(), "new-user");
  EXPECT_TRUE(Ostrel::Network::User::isLoggedIn());

  // Gender 1 picks the first half of each pair: GENDER_V becomes V_MALE and WORD becomes "lad".
  // PLAYER is replaced both as the speaker's name and inside the sentence.
  EXPECT_EQ((*manager->commandList())[1], "text,hero,Kai,Hello Kai the lad<voice=V_MALE>");
  std::vector<std::string> loaded;
  for (size_t i = loadsBefore; i < clips->requests.size(); ++i) loaded.push_back(clips->requests[i].name);
  EXPECT_EQ(loaded, (std::vector<std::string>{"V_MALE"}));  // never the gender_c voice
  // The story began with skipEnable false, so it is the finished window that turns these buttons
  // on.
  EXPECT_TRUE(manager->skipButton()->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(manager->logButton()->GetSceneObject()->ActiveSelf());
}

TEST_F(ScenarioTutorialWindowTest, FemaleAfterATypedMaleNameGivesTheFemaleDefaultAndSendsGenderTwo) {
  BeginStory();
  gender->OnClickButton(1);
  input->SetText("Kai");
  Back();
  // Choosing the other gender drops the typed "Kai" for that gender's default name. The button
  // index is 1 for female, while the server is sent 2.
  gender->OnClickGenderButton(1, true);
  gender->OnClickButton(1);
  EXPECT_EQ(input->GetText(), "Hanako");
  name->OnClickButton(2);
  ScriptAccount(2);
  confirmation->OnClickButton(3);
  ASSERT_TRUE(StepUntil([&] { return !alive; }));
  const auto requests = server.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].JsonBody()["message"]["name"], "Hanako");
  EXPECT_EQ(requests[0].JsonBody()["message"]["gender"], 2);
  // "Hanako" was sent, but the line shows the "Kai" of the login reply. Gender 2 picks the second
  // halves, V_FEMALE and "lass".
  EXPECT_EQ((*manager->commandList())[1], "text,hero,Kai,Hello Kai the lass<voice=V_FEMALE>");
}

TEST_F(ScenarioTutorialWindowTest, AFailedCreationReturnsToTheConfirmationForARetry) {
  BeginStory();
  gender->OnClickButton(1);
  name->OnClickButton(2);
  // Only the creation is scripted, and it fails, so there is no account to log in with and the
  // window has to stay.
  server.Script("/game_server/api/users/create.mpac", ScriptedReply::MsgPack({{"error_code", 15000200}}));
  confirmation->OnClickButton(3);
  // Either outcome ends the wait: a dialog that needs an answer first, or a window that has
  // already given up finishing.
  ASSERT_TRUE(StepUntil([&] { return !dialogue->shown.empty() || !window->finishing(); }));
  // The framework's own dialog first, when it shows one.
  if (!dialogue->shown.empty()) dialogue->Press(static_cast<int>(dialogue->shown.back().buttons.size()) - 1);
  ASSERT_TRUE(StepUntil([&] { return !window->finishing(); }));
  EXPECT_TRUE(alive);
  // The command stays open, so the script can't run on before there is an account.
  EXPECT_FALSE(manager->commandEnd());
  EXPECT_EQ(window->inputParams().state, ScenarioTutorialWindow::State::Confirmation);
  // New replies let the same window try again; its inputs were kept, so one more click on the
  // confirmation is enough.
  ScriptAccount(1);
  confirmation->OnClickButton(3);
  ASSERT_TRUE(StepUntil([&] { return !alive; }));
}

TEST(ScenarioTutorialNameTest, TheEntryKeepsTenCodePointsAndNoControlCharacters) {
  EXPECT_EQ(InputName::CleanName("Kai"), "Kai");
  EXPECT_EQ(InputName::CleanName("abcdefghijklmn"), "abcdefghij");
  // Eleven characters of three bytes each go in and ten come out, 30 bytes. The limit counts code
  // points, so no character is cut in half.
  EXPECT_EQ(InputName::CleanName("\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A"
                                 "\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F\xE3\x81\x91\xE3\x81\x93\xE3\x81\x95"),
            "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A"
            "\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F\xE3\x81\x91\xE3\x81\x93");
  // \xC2\x85 is the control character U+0085 in UTF-8, two bytes that go together. The literal is
  // split before the d, which would otherwise be read as a further hex digit.
  EXPECT_EQ(InputName::CleanName("a\nb\tc\x01\x7F\xC2\x85" "d"), "abcd");
  // The byte FF can't occur in UTF-8 and is dropped without losing the letters around it.
  EXPECT_EQ(InputName::CleanName("a\xFF" "b"), "ab");
}

}  // namespace


namespace {

class ScenarioTutorialDialogTest : public ui_testing::WindowTest {};

TEST_F(ScenarioTutorialDialogTest, ButtonsCountOnlyOnceTheDialogHasOpened) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  auto* panel = MakeWindow<BaseSystem::UI::ZoomInPanel>("Panel", canvas->GetTransform());
  Step(2);
  auto* dialog = panel->GetSceneObject()->AddComponent<ChoiceGender>();
  // With a panel set, clicks count only while it is fully open. The dialogs in the tests above
  // have no panel and take clicks at once.
  dialog->SetPanel(panel);
  std::vector<Params> moves;
  dialog->Open(Params{}, [&moves](Params p) { moves.push_back(p); });
  dialog->OnClickButton(1);  // during the opening animation: ignored
  Step(60);
  ASSERT_TRUE(panel->isOpened());
  // The early click is dropped, not kept until the panel has opened.
  EXPECT_TRUE(moves.empty());
  dialog->OnClickGenderButton(1, true);
  dialog->OnClickButton(1);
  dialog->OnClickButton(2);  // during the close: ignored
  Step(60);
  // One move for two clicks: the first starts the close and the second no longer counts, so a
  // double click can't skip a step.
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].state, ScenarioTutorialWindow::State::InputName);
  EXPECT_EQ(moves[0].gender, 1);
}

}  // namespace
