/*
 * Creates dialogs, steps the engine frame by frame and closes them by button, outside tap, back
 * key, lifetime or a direct Close. Answers go into one list and sounds into another, so the tests
 * check how often something happened as well as what. StartLobby has to run before a dialog is
 * made, because dialogs hang under the lobby's overlay canvas and Create returns null without it.
 * Tests that close a dialog mostly wait for OpenFully first, since opening takes several frames.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/EscapeButtonObserver.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "data/assetbundles/IAssetBundleRetryDialog.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "net/services/NetServices.h"
#include "ui/CommonDialogueCloseButton.h"
#include "outgame/lobby/OutGameManager.h"
#include "tests/support/EngineTest.h"
#include "ui/CommonDialogue.h"
#include "ui/MappedText.h"

namespace {

using Utility::CommonDialogue;
using Type = CommonDialogue::Type;
using SE = CommonDialogue::SE_TYPE;

// Both overloads record just the clip name, so it makes no difference to a test which one the
// dialog calls.
class RecordingSound : public app::ISystemSoundPlayer {
 public:
  void PlaySystemSE(const std::string& name) override { played.push_back(name); }
  bool PlaySystemSE(const std::string& name, int, bool) override {
    played.push_back(name);
    return true;
  }
  std::vector<std::string> played;
};

class CommonDialogueTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sound = std::make_shared<RecordingSound>();
    app::ServiceSlot<app::ISystemSoundPlayer>::Set(sound);
  }
  void StartLobby() {
    // The observer that passes on the back key sits on the same object under which the lobby is
    // started.
    startup = engine::SceneObject::Create("GameApp");
    startup->AddComponent<app::EscapeButtonObserver>();
    OutGame::OutGameManager::CreateOnStartup(startup->GetTransform());
  }
  // The callback appends to the fixture's list, so a second answer from one dialog would show up
  // as an extra entry.
  CommonDialogue* Make(Type type, std::string message = "message", SE se = SE::NORMAL, std::any arg = {}) {
    return CommonDialogue::Create(type, "Title", message, [this](int r) { answers.push_back(r); }, se, std::move(arg));
  }
  // Steps until the dialog is fully open; false when it never opens.
  bool OpenFully(CommonDialogue* dialog) {
    // The limit turns a dialog that never opens into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 120; ++i) {
      Step();
      if (dialog->isOpened()) return true;
    }
    return false;
  }
  // Buttons come in child order, which matches the answers they give: for YesNo, index 0 is No and
  // index 1 is Yes.
  static std::vector<engine::SceneObject*> Buttons(CommonDialogue* dialog) {
    std::vector<engine::SceneObject*> buttons;
    engine::Transform* root = dialog->buttonRoot()->GetSceneObject()->GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) buttons.push_back(root->GetChild(i)->GetSceneObject());
    return buttons;
  }
  // Invokes the click event directly, so neither the pointer nor hit testing takes part.
  static void Click(engine::SceneObject* button) { button->GetComponent<engine::Button>()->onClick().Invoke(); }
  static void TapOutside(CommonDialogue* dialog) {
    // An ASSERT leaves only this helper, not the test that called it; the caller goes on to its
    // own checks.
    ASSERT_TRUE(dialog->OnTapOutOfWindow());
    dialog->OnTapOutOfWindow()();
  }

  std::shared_ptr<RecordingSound> sound;
  engine::SceneObject* startup = nullptr;
  std::vector<int> answers;
};

TEST_F(CommonDialogueTest, WithoutTheLobbyNothingIsShownOrPlayed) {
  engine::SceneObject::Create("GameApp")->AddComponent<app::EscapeButtonObserver>();
  bool before = false;
  // An error dialog takes over the back key. As none is created here, the callback set before must
  // still be the one that runs.
  app::EscapeButtonObserver::SetCallback([&before] { before = true; });
  EXPECT_EQ(Make(Type::OK, "m", SE::ERROR), nullptr);
  EXPECT_TRUE(sound->played.empty());
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  EXPECT_TRUE(before);
}

TEST_F(CommonDialogueTest, ItOpensItselfOneFrameAfterStartingAndScalesUpOnItsCurves) {
  StartLobby();
  CommonDialogue* dialog = Make(Type::OK);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetSceneObject()->Name(), "Title");
  EXPECT_EQ(dialog->textTitle()->GetText(), "Title");
  EXPECT_EQ(dialog->GetSceneObject()->GetTransform()->Parent(), OutGame::OutGameManager::overlayCanvas());
  // The first frame only starts the dialog, with its scale at zero; the second one opens it.
  Step();
  EXPECT_FALSE(dialog->isOpen());
  EXPECT_FLOAT_EQ(dialog->transform()->LocalScale().x, 0.0F);
  Step();
  EXPECT_TRUE(dialog->isOpen());
  EXPECT_TRUE(dialog->isAnimating());
  ASSERT_TRUE(OpenFully(dialog));
  EXPECT_FLOAT_EQ(dialog->transform()->LocalScale().x, 1.0F);
  EXPECT_FLOAT_EQ(dialog->transform()->LocalScale().y, 1.0F);
  EXPECT_FLOAT_EQ(dialog->animationTime(), 0.2F);
}

TEST_F(CommonDialogueTest, EachKindReportsItsAnswerOnceWhicheverWayItCloses) {
  struct Case {
    const char* name;
    Type type;
    std::any arg;
    int press;  // button index, or -1 for a tap outside
    std::vector<int> answers;
  };
  const std::vector<std::string> three{"a", "b", "c"};
  // A tap outside counts as answer 0 for OK and YesNo, but closes Close and SomeButtons with no
  // answer. The Close button itself does answer 0.
  const std::vector<Case> cases{
      {"OK by its button", Type::OK, {}, 0, {0}},
      {"OK by a tap outside", Type::OK, {}, -1, {0}},
      {"Yes", Type::YesNo, {}, 1, {1}},
      {"No", Type::YesNo, {}, 0, {0}},
      {"YesNo by a tap outside", Type::YesNo, {}, -1, {0}},
      {"Close by its button", Type::Close, {}, 0, {0}},
      {"Close by a tap outside", Type::Close, {}, -1, {}},
      {"third of some buttons", Type::SomeButtons, three, 2, {2}},
      {"some buttons by a tap outside", Type::SomeButtons, three, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework runs SetUp once per test, not once per case, so the world and the
    // services are rebuilt by hand. The answers live in the fixture and have to be cleared
    // separately.
    engine::World::Reset();
    SetUp();
    StartLobby();
    answers.clear();
    CommonDialogue* dialog = Make(c.type, "m", SE::NORMAL, c.arg);
    ASSERT_TRUE(OpenFully(dialog));
    if (c.press >= 0) Click(Buttons(dialog).at(static_cast<size_t>(c.press)));
    else TapOutside(dialog);
    EXPECT_TRUE(dialog->isClose());
    // A second Close while the dialog is already closing must not add another answer.
    dialog->Close();
    // Gives the closing animation time to finish, after which the dialog object is gone.
    Step(30);
    EXPECT_EQ(answers, c.answers);
    // The template destroys a closed dialog.
    EXPECT_TRUE(OutGame::OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentsInChildren<CommonDialogue>(true).empty());
  }
}

TEST_F(CommonDialogueTest, ButtonsTakeTheirTemplateByCountAndColour) {
  struct Case {
    const char* name;
    Type type;
    std::any arg;
    std::vector<std::string> templates;
    std::vector<std::string> labels;
  };
  // A single button is Normal, except for Close, which is Red. With two or more, the first is Red
  // and the rest are Normal.
  const std::vector<Case> cases{
      {"OK", Type::OK, {}, {"Normal"}, {"c_ok"}},
      {"YesNo", Type::YesNo, {}, {"Red", "Normal"}, {"c_no", "c_yes"}},
      {"Close", Type::Close, {}, {"Red"}, {"c_close"}},
      {"one label", Type::SomeButtons, std::vector<std::string>{"c_retry"}, {"Normal"}, {"c_retry"}},
      // More labels than templates: the last template serves the rest.
      {"three labels", Type::SomeButtons, std::vector<std::string>{"x", "y", "z"}, {"Red", "Normal", "Normal"}, {"x", "y", "z"}},
      {"no labels", Type::SomeButtons, {}, {}, {}},
      {"zero buttons", Type::ZeroButton, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    SetUp();
    StartLobby();
    CommonDialogue* dialog = Make(c.type, "m", SE::NORMAL, c.arg);
    // No frames are stepped, so the buttons must already exist when Create returns.
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> templates;
    std::vector<std::string> labels;
    for (engine::SceneObject* button : Buttons(dialog)) {
      templates.push_back(button->Name().find("Red") != std::string::npos ? "Red" : "Normal");
      labels.push_back(button->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<BaseSystem::UI::MappedText>()->GetText());
    }
    EXPECT_EQ(templates, c.templates);
    EXPECT_EQ(labels, c.labels);
    // The button row is switched off as a whole when it would be empty.
    EXPECT_EQ(dialog->buttonRoot()->GetSceneObject()->ActiveSelf(), !c.templates.empty());
    EXPECT_FALSE(dialog->closeButton()->GetSceneObject()->ActiveSelf());
  }
}

TEST_F(CommonDialogueTest, AnEmptyMessageHidesItsLineAndShiftsThePadding) {
  StartLobby();
  CommonDialogue* withMessage = Make(Type::OK, "hello");
  EXPECT_TRUE(withMessage->textMessage()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(withMessage->textMessage()->GetText(), "hello");
  EXPECT_EQ(withMessage->paddingTop(), 24);
  EXPECT_EQ(withMessage->paddingBottom(), 24);
  CommonDialogue* titleOnly = Make(Type::OK, "");
  EXPECT_FALSE(titleOnly->textMessage()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(titleOnly->textMessage()->GetText(), "");
  // The 26 units move from the bottom to the top, so the sum stays 48 and only the title shifts.
  EXPECT_EQ(titleOnly->paddingTop(), 24 + 26);
  EXPECT_EQ(titleOnly->paddingBottom(), 24 - 26);
}

TEST_F(CommonDialogueTest, AZeroButtonDialogWithALifetimeClosesSilentlyAfterIt) {
  StartLobby();
  // The argument is read as a lifetime in seconds. A std::any keeps the exact type, so the F
  // suffix matters: 2.0 would be stored as a double.
  CommonDialogue* dialog = Make(Type::ZeroButton, "", SE::NORMAL, 2.0F);
  EXPECT_TRUE(dialog->closeButton()->GetSceneObject()->ActiveSelf());
  // The message is empty, yet the padding is not shifted as it is for a title-only OK dialog.
  EXPECT_EQ(dialog->paddingBottom(), dialog->paddingTop());
  ASSERT_TRUE(OpenFully(dialog));
  // The opening animation has already used up 0.2 seconds, so more than 2 seconds have passed
  // since creation by the end of this step. The dialog must still be open, because the lifetime
  // does not count the opening. Another 0.2 seconds then take it past the limit.
  Step(static_cast<int>(1.9F / kFrame));
  EXPECT_TRUE(dialog->isOpened());
  Step(static_cast<int>(0.2F / kFrame));
  EXPECT_TRUE(dialog->isClose());
  Step(30);
  EXPECT_TRUE(answers.empty());
}

TEST_F(CommonDialogueTest, AZeroButtonDialogWithoutAFloatLifetimeStays) {
  // An empty argument and a string both leave the lifetime at 0, which means no time limit and not
  // an immediate close.
  for (std::any arg : {std::any{}, std::any{std::string("2")}}) {
    engine::World::Reset();
    SetUp();
    StartLobby();
    CommonDialogue* dialog = Make(Type::ZeroButton, "m", SE::NORMAL, arg);
    EXPECT_FLOAT_EQ(dialog->lifetime(), 0.0F);
    EXPECT_FALSE(dialog->closeButton()->GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(OpenFully(dialog));
    Step(300);
    EXPECT_TRUE(dialog->isOpened());
  }
}

TEST_F(CommonDialogueTest, TheCloseButtonClosesWithTheCancelSound) {
  StartLobby();
  // SE::NONE keeps the opening silent, so the cancel clip is the only sound recorded. The lifetime
  // makes the close button visible and is long enough not to run out first.
  CommonDialogue* dialog = Make(Type::ZeroButton, "m", SE::NONE, 10.0F);
  ASSERT_TRUE(OpenFully(dialog));
  Click(dialog->closeButton()->GetSceneObject());
  EXPECT_TRUE(dialog->isClose());
  EXPECT_EQ(sound->played, std::vector<std::string>{"SE_SYS_CANCEL2"});
}

TEST_F(CommonDialogueTest, TheSoundKindPicksTheClipPlayedWhenItIsShown) {
  StartLobby();
  struct Case {
    SE se;
    std::vector<std::string> played;
  };
  for (const Case& c : {Case{SE::NONE, {}}, Case{SE::NORMAL, {"SE_SYS_WINDOW2"}}, Case{SE::ERROR, {"SE_SYS_RUNE_ERROR"}},
                        Case{SE::CHASH, {"SE_SYS_CASH"}}, Case{SE::REWARD, {"SE_SYS_SM_REWARD_GET"}}}) {
    sound->played.clear();
    // No frame is stepped before the check: the clip is played during Create.
    Make(Type::OK, "m", c.se);
    EXPECT_EQ(sound->played, c.played);
  }
}

TEST_F(CommonDialogueTest, AnErrorDialogAnswersTheBackKeyAndGivesItBackWhenItCloses) {
  StartLobby();
  std::vector<std::string> screen;
  app::EscapeButtonObserver::SetCallback([&screen] { screen.push_back("screen"); });
  CommonDialogue* dialog = Make(Type::SomeButtons, "m", SE::ERROR, std::vector<std::string>{"a", "b"});
  ASSERT_TRUE(OpenFully(dialog));
  // The back key acts like the first button: it answers 0 and closes the dialog, and the screen's
  // callback is not run.
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_TRUE(dialog->isClose());
  EXPECT_TRUE(screen.empty());
  Step(120);  // past the key's re-arm delay
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  // The key is back with the callback that was set before the dialog, and the closed dialog adds
  // no further answer.
  EXPECT_EQ(screen, std::vector<std::string>{"screen"});
  EXPECT_EQ(answers, std::vector<int>{0});
}

TEST_F(CommonDialogueTest, ACallbackSetAfterTheErrorDialogKeepsTheBackKey) {
  StartLobby();
  CommonDialogue* dialog = Make(Type::OK, "m", SE::ERROR);
  std::vector<std::string> later;
  // Set while the dialog is open. On closing, the dialog may hand back the old callback only if
  // its own is still in place; otherwise it would overwrite this one.
  app::EscapeButtonObserver::SetCallback([&later] { later.push_back("later"); });
  ASSERT_TRUE(OpenFully(dialog));
  Click(Buttons(dialog)[0]);
  Step(120);
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  EXPECT_EQ(later, std::vector<std::string>{"later"});
}

TEST_F(CommonDialogueTest, ADestroyedErrorDialogIsNotReachedByTheBackKey) {
  StartLobby();
  CommonDialogue* dialog = Make(Type::OK, "m", SE::ERROR);
  ASSERT_TRUE(OpenFully(dialog));
  // Destroys the object without going through Close, so the key press that follows must not call
  // into the dead dialog.
  engine::DestroyImmediate(dialog->GetSceneObject());
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  EXPECT_TRUE(answers.empty());
}

TEST_F(CommonDialogueTest, WithoutCurvesItShowsAtFullSizeAtOnceAndClosesAtOnce) {
  StartLobby();
  CommonDialogue* dialog = Make(Type::OK);
  // Has to come before the first step, because the dialog starts and opens in the two frames that
  // follow.
  dialog->SetScaleCurves({}, {});
  Step(2);
  EXPECT_FLOAT_EQ(dialog->animationTime(), 0.0F);
  EXPECT_FLOAT_EQ(dialog->transform()->LocalScale().x, 1.0F);
  Step();
  EXPECT_TRUE(dialog->isOpened());
  // The reference turns false once the object is destroyed, whereas the raw pointer would dangle
  // and could not be checked.
  engine::Ref<CommonDialogue> held(dialog);
  dialog->Close();
  Step();
  // Closed in that one frame: the template then destroys it at the frame's end.
  EXPECT_FALSE(held);
}

TEST_F(CommonDialogueTest, MessageFontSizeCanBeSet) {
  StartLobby();
  CommonDialogue* dialog = Make(Type::OK);
  dialog->SetMessegeFontSize(40);
  EXPECT_EQ(dialog->textMessage()->FontSize(), 40);
}

// --- the slots of the server client and the bundle manager --------------------------------------

TEST_F(CommonDialogueTest, TheLobbyFillsTheDialogSlotsOfTheServerClientAndTheBundleManager) {
  using Ostrel::Network::Services::CommonDialogueSoundType;
  using Ostrel::Network::Services::CommonDialogueType;
  using Ostrel::Network::Services::NetServices;
  EXPECT_EQ(NetServices::CommonDialogue(), nullptr);
  // Starting the lobby is what fills both slots; the server client's slot was still null above.
  StartLobby();
  ASSERT_NE(NetServices::CommonDialogue(), nullptr);
  ASSERT_NE(app::ServiceSlot<AssetBundles::IAssetBundleRetryDialog>::Get(), nullptr);

  std::vector<int> got;
  ASSERT_TRUE(NetServices::CommonDialogue()->Create(CommonDialogueType::SomeButtons, "t", "m",
                                                    [&got](int r) { got.push_back(r); }, CommonDialogueSoundType::ERROR,
                                                    {"c_retry", "c_title"}));
  // The interface does not hand out the dialog, so it is looked up under the canvas.
  auto dialogs = OutGame::OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentsInChildren<CommonDialogue>(true);
  ASSERT_EQ(dialogs.size(), 1U);
  ASSERT_TRUE(OpenFully(dialogs[0]));
  ASSERT_EQ(Buttons(dialogs[0]).size(), 2U);
  Click(Buttons(dialogs[0])[1]);
  EXPECT_EQ(got, std::vector<int>{1});
  EXPECT_EQ(sound->played.back(), "SE_SYS_RUNE_ERROR");
  // Lets the first dialog finish closing and be destroyed; otherwise the next search would find
  // two.
  Step(30);

  int closed = 0;
  sound->played.clear();
  app::ServiceSlot<AssetBundles::IAssetBundleRetryDialog>::Get()->OpenOk("retry?", "SE_SYS_ERROR", [&closed] { ++closed; });
  // The clip is passed by name, and the exact list shows that the dialog adds no opening sound of
  // its own.
  EXPECT_EQ(sound->played, std::vector<std::string>{"SE_SYS_ERROR"});
  dialogs = OutGame::OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentsInChildren<CommonDialogue>(true);
  ASSERT_EQ(dialogs.size(), 1U);
  ASSERT_TRUE(OpenFully(dialogs[0]));
  Step(120);
  // The retry dialog also answers the back key, and its callback must run exactly once.
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step(30);
  EXPECT_EQ(closed, 1);
}

}  // namespace
