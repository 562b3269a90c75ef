/*
 * Checks the battle's confirmation windows: when they ask, what their texts show, which action a
 * button, an outside tap or the back key runs, and how they animate. The base fixture builds the
 * interface; the tests open windows directly or through BattleHud, let them settle and press.
 * Actions write to log, while sounds and document requests land in hudServices->log. The windows
 * share static open and skip flags, so one window's state decides whether another may open.
 */
#include <gtest/gtest.h>

#include "app/GameDefine.h"
#include "battle/hud/BattleStaticState.h"
#include "battle/presentation/WinPerformance.h"
#include "ui/UIGlobalData.h"
#include "tests/battle/hud/HudFixture.h"

namespace Battle::testing {
namespace {

using Hud::BattleStartConfirmWindow;
using Hud::ConfirmWindow;
using Hud::ContinueConfirmWindow;
using Hud::RetireConfirmWindow;
using Hud::SkillConfirmData;
using Hud::SkillConfirmWindow;

class BattleWindowsTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    BuildInterface({MakeCharacter("hero")});
  }
  // The cost of 3 is what the window shows as charge turns. The division picks which options
  // apply, and buttonPreessd makes the window ask whatever the options say.
  static SkillConfirmData Skill(SkillDivision division, bool longPress = false) {
    SkillConfirmData data;
    data.skillData.name = "slash";
    data.skillData.cost = 3;
    data.skillData.division = division;
    data.buttonPreessd = longPress;
    return data;
  }
  void SetOptions(bool instant, bool reserve, bool burst) {
    options->SetIsConfirmInstantSkill(instant);
    options->SetIsConfirmReserveSkill(reserve);
    options->SetIsConfirmBurstSkill(burst);
  }
  // Opens the skill window with recording actions.
  void OpenSkill(const SkillConfirmData& data, bool readOnly = false) {
    // The actions go in the order decide, cancel, cancel button. Each leaves its name in log, so a
    // test can check which ran and in what order.
    Window<SkillConfirmWindow>()->Open(
        data, [this] { log.push_back("decide"); }, [this] { log.push_back("cancel"); },
        [this] { log.push_back("cancel button"); }, readOnly);
  }
};

TEST_F(BattleWindowsTest, ASkillWindowAsksExactlyWhenItsOptionOrALongPressSaysSo) {
  struct Case {
    const char* what;
    SkillDivision division;
    bool longPress, instant, reserve, burst;
    bool asks;
  };
  // An instant skill follows the instant option and an attack ability the reserve option, but a
  // burst skill asks for either its own option or the reserve one. With reserve alone set, the
  // instant skill decides at once while the burst skill waits.
  const Case cases[] = {
      {"tap, every option off", SkillDivision::AttackAbility, false, false, false, false, false},
      {"long press, every option off", SkillDivision::AttackAbility, true, false, false, false, true},
      {"instant skill, instant option", SkillDivision::InstantAbility, false, true, false, false, true},
      {"instant skill, reserve option only", SkillDivision::InstantAbility, false, false, true, false, false},
      {"reserved skill, reserve option", SkillDivision::AttackAbility, false, false, true, false, true},
      {"reserved skill, instant option only", SkillDivision::AttackAbility, false, true, false, false, false},
      {"burst skill, burst option", SkillDivision::BurstSkill, false, false, false, true, true},
      {"burst skill, reserve option", SkillDivision::BurstSkill, false, false, true, false, true},
  };
  auto* window = Window<SkillConfirmWindow>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOptions(c.instant, c.reserve, c.burst);
    log.clear();
    OpenSkill(Skill(c.division, c.longPress));
    EXPECT_EQ(window->isOpen(), c.asks);
    EXPECT_EQ(ConfirmWindow::isOpenConfirmWindow(), c.asks);
    // Not asking means deciding: the action has already run when Open returns, while a window that
    // asks has run nothing yet.
    EXPECT_EQ(log, c.asks ? std::vector<std::string>{} : std::vector<std::string>{"decide"});
    if (c.asks) {
      // The window must be gone before the next case, since an open confirmation keeps others from
      // opening.
      window->Dismiss(true);
      Settle(window);
    }
  }
}

TEST_F(BattleWindowsTest, SkipAllDecidesAtOnceShowsNothingAndLeavesNoWindowOpen) {
  SetOptions(true, true, true);
  // Every option is on and the press is long, so each reason to ask is present and the skip still
  // wins.
  Hud::BattleHud::SetConfirmSkipAll(true);
  OpenSkill(Skill(SkillDivision::AttackAbility, true));
  EXPECT_EQ(log, std::vector<std::string>{"decide"});
  EXPECT_FALSE(Window<SkillConfirmWindow>()->isOpen());
  EXPECT_FALSE(ConfirmWindow::isOpenConfirmWindow());
  // The texts were never filled.
  EXPECT_EQ(Window<SkillConfirmWindow>()->skillNameText->GetText(), "");
}

TEST_F(BattleWindowsTest, AReadOnlyWindowShowsItsDataWithAGreyRefusingOkButton) {
  auto* window = Window<SkillConfirmWindow>();
  OpenSkill(Skill(SkillDivision::AttackAbility, true), true);
  EXPECT_FALSE(window->okButton->Interactable());
  EXPECT_EQ(window->okButtonText->GetColor(), engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(window->skillNameText->GetText(), "slash");
  EXPECT_EQ(window->chargeTurnCountText->GetText(), "3");
  window->Dismiss(true);
  Settle(window);
  // Opening the same window again must undo the grey state. The burst skill has a cost of 3 as
  // well, yet its turn count stays empty.
  OpenSkill(Skill(SkillDivision::BurstSkill, true), false);
  EXPECT_TRUE(window->okButton->Interactable());
  EXPECT_EQ(window->okButtonText->GetColor(), engine::Color(1, 1, 1, 1));
  EXPECT_EQ(window->chargeTurnCountText->GetText(), "");
}

TEST_F(BattleWindowsTest, AnOutsideTapPlaysTheCancelSoundThenCancelsWithoutTheCancelButtonAction) {
  auto* window = Window<SkillConfirmWindow>();
  OpenSkill(Skill(SkillDivision::AttackAbility, true));
  Settle(window);
  hudServices->log.clear();
  // The tap runs the cancel action within the call, and the shared open flag is already down
  // before the window has been settled.
  window->outSideBG->onClick().Invoke();
  EXPECT_EQ(hudServices->log, std::vector<std::string>{"se SE_BTL_CANCEL"});
  EXPECT_EQ(log, std::vector<std::string>{"cancel"});
  EXPECT_TRUE(window->isClose());
  EXPECT_FALSE(ConfirmWindow::isOpenConfirmWindow());
  // The cancel button runs both of its actions.
  log.clear();
  Settle(window);
  OpenSkill(Skill(SkillDivision::AttackAbility, true));
  Settle(window);
  Press(window->noButton.Get());
  EXPECT_EQ(log, (std::vector<std::string>{"cancel button", "cancel"}));
}

TEST_F(BattleWindowsTest, TheContinueAndTheFailureRetireWindowsIgnoreAnOutsideTap) {
  int cancels = 0;
  Hud::BattleHud::OpenContinuePrompt(1200, 200, nullptr, [&] { ++cancels; });
  auto* proceed = Window<ContinueConfirmWindow>();
  Settle(proceed);
  proceed->outSideBG->onClick().Invoke();
  EXPECT_TRUE(proceed->isOpened());
  EXPECT_EQ(proceed->currentGemCount->GetText(), "1,200");
  EXPECT_EQ(proceed->afterGemCount->GetText(), "200");
  proceed->Dismiss(true);
  Settle(proceed);

  Hud::BattleHud::OpenRetirePrompt(true, nullptr, [&] { ++cancels; });
  auto* retire = Window<RetireConfirmWindow>();
  Settle(retire);
  // A retire prompt after a failure offers no close button and ignores the tap. Both windows use
  // the same counter, so the zero below covers the two of them.
  EXPECT_FALSE(retire->closeButton->GetSceneObject()->ActiveSelf());
  retire->outSideBG->onClick().Invoke();
  EXPECT_TRUE(retire->isOpened());
  EXPECT_EQ(cancels, 0);
  retire->Dismiss(true);
  Settle(retire);
  // The retire window of the option button can be left by a tap outside.
  Hud::BattleHud::OpenRetirePrompt(false, nullptr, [&] { ++cancels; });
  Settle(retire);
  EXPECT_TRUE(retire->closeButton->GetSceneObject()->ActiveSelf());
  // The same window object now accepts the tap, so this setting has to be renewed at each opening
  // rather than kept from the last one.
  retire->outSideBG->onClick().Invoke();
  EXPECT_EQ(cancels, 1);
}

TEST_F(BattleWindowsTest, ASecondConfirmationWaitsUntilTheLastWindowOfAFlowHasClosed) {
  auto* proceed = Window<ContinueConfirmWindow>();
  auto* retire = Window<RetireConfirmWindow>();
  // The loss flow: continue? no -> retire? no -> continue again.
  std::function<void()> openContinue;
  // Declared first so that the lambda can capture the function by reference and start the loop
  // again. It has to stay in scope as long as a window may still run its cancel action.
  openContinue = [&] {
    Hud::BattleHud::OpenContinuePrompt(100, 0, [&] { log.push_back("continue"); }, [&] {
      Hud::BattleHud::OpenRetirePrompt(true, [&] { log.push_back("retired"); }, [&] { openContinue(); });
    });
  };
  openContinue();
  Settle(proceed);
  // The no button opens the retire window from inside the continue window's cancel action, before
  // that window has settled. The closing window must not clear the shared open flag that its
  // successor needs.
  Press(proceed->noButton.Get());
  EXPECT_TRUE(retire->isOpen());
  EXPECT_TRUE(ConfirmWindow::isOpenConfirmWindow());
  // A skill window cannot open over the retire window.
  SetOptions(true, true, true);
  // The options and the long press would make this window ask, but it neither opens nor decides: a
  // refused window runs no action.
  OpenSkill(Skill(SkillDivision::AttackAbility, true));
  EXPECT_FALSE(Window<SkillConfirmWindow>()->isOpen());
  EXPECT_TRUE(log.empty());
  Settle(retire);
  Settle(proceed);
  Press(retire->noButton.Get());
  EXPECT_TRUE(proceed->isOpen());
  EXPECT_TRUE(ConfirmWindow::isOpenConfirmWindow());
  Settle(proceed);
  Press(proceed->okButton.Get());
  EXPECT_EQ(log, std::vector<std::string>{"continue"});
  EXPECT_FALSE(ConfirmWindow::isOpenConfirmWindow());
}

TEST_F(BattleWindowsTest, WindowsAnimateUntilEveryCurveHasEndedAndGateTheTurnInterfaceMeanwhile) {
  // An alpha curve longer than both scale curves.
  auto* settings = BaseSystem::UI::UIGlobalData::data();
  // The curves belong to shared UI data. The destructor puts them back even when an assertion
  // leaves the test early.
  struct Restore {
    BaseSystem::UI::UIGlobalData* s;
    engine::AnimationCurve x, y, a;
    ~Restore() {
      s->zoomInPanelScaleX = x;
      s->zoomInPanelScaleY = y;
      s->zoomInPanelAlpha = a;
    }
  } restore{settings, settings->zoomInPanelScaleX, settings->zoomInPanelScaleY, settings->zoomInPanelAlpha};
  settings->zoomInPanelScaleX = engine::AnimationCurve::Linear(0, 0, 0.1f, 1);
  settings->zoomInPanelScaleY = engine::AnimationCurve::Linear(0, 0, 0.2f, 1);
  settings->zoomInPanelAlpha = engine::AnimationCurve::Linear(0, 0, 0.5f, 1);
  auto* start = Window<BattleStartConfirmWindow>();
  // This time covers only the scale curves, the longer of 0.1 and 0.2, so it does not tell when
  // the window has finished: the alpha runs to 0.5.
  EXPECT_FLOAT_EQ(start->animationTime(), 0.2f);
  ui->turnUI->SetTouchGate(true);
  options->SetIsConfirmBattleStart(true);
  start->Open("ready?", nullptr, nullptr, nullptr, false);
  EXPECT_EQ(start->battleStartText->GetText(), "ready?");
  // Opening takes the turn interface's touch gate from true to false, and the window itself blocks
  // no raycasts until its own animation has ended.
  EXPECT_FALSE(ui->turnUI->touchGate());
  EXPECT_FALSE(start->canvasGroup->BlocksRaycasts());
  Step(20);  // 0.33 s: both scales are done, the alpha is not
  EXPECT_TRUE(start->isAnimating());
  EXPECT_FALSE(ui->turnUI->touchGate());
  Settle(start);
  EXPECT_TRUE(start->isOpened());
  EXPECT_TRUE(ui->turnUI->touchGate());
  EXPECT_TRUE(start->canvasGroup->BlocksRaycasts());
  EXPECT_FLOAT_EQ(start->canvasGroup->Alpha(), 1.0f);
  EXPECT_EQ(start->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
}

TEST_F(BattleWindowsTest, ClosingTheBattleWindowsRunsNoActionOfThem) {
  Hud::BattleHud::OpenRetirePrompt(false, [&] { log.push_back("retired"); }, [&] { log.push_back("stayed"); });
  auto* retire = Window<RetireConfirmWindow>();
  Hud::BattleHud::CloseBattleWindows(true);
  Settle(retire);
  EXPECT_TRUE(retire->isClosed());
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(ConfirmWindow::isOpenConfirmWindow());
  // The round's end closes it as a cancel.
  Hud::BattleHud::OpenRetirePrompt(false, nullptr, [&] { log.push_back("stayed"); });
  // This call runs the cancel action at once, whereas CloseBattleWindows above ran neither action.
  // Choose between them by whether the flow behind the prompt must go on.
  Hud::BattleHud::CloseRetireConfirmWindow();
  EXPECT_EQ(log, std::vector<std::string>{"stayed"});
}

TEST_F(BattleWindowsTest, TheBackKeyGoesToTheTopmostOpenWindow) {
  // False tells the caller that no window took the key; true, below, that one did, here through
  // its cancel action.
  EXPECT_FALSE(Hud::BattleHud::CloseBackdropWindow());
  Hud::BattleHud::OpenRetirePrompt(false, nullptr, [&] { log.push_back("stayed"); });
  Settle(Window<RetireConfirmWindow>());
  EXPECT_TRUE(Hud::BattleHud::CloseBackdropWindow());
  EXPECT_EQ(log, std::vector<std::string>{"stayed"});
}

TEST_F(BattleWindowsTest, TheLegalNoticeOpensOnlyFromAnHttpsAddressAndOnlyItsHostMaySpeak) {
  auto* proceed = Window<ContinueConfirmWindow>();
  const std::string saved = GameDefine::GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW;
  GameDefine::GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW = "https://docs.example.test/law?x=1";
  hudServices->log.clear();
  proceed->OpenTarmOfServiceWindow(nullptr);
  ASSERT_EQ(hudServices->log.size(), 1u);
  // The request carries the whole address, query included, and after it the bare host.
  EXPECT_NE(hudServices->log[0].find("https://docs.example.test/law?x=1 docs.example.test"), std::string::npos);
  // Three of these fail by their scheme, and the one with the right scheme has no host after it.
  // Each must send no request at all.
  for (const char* refused : {"http://docs.example.test/law", "javascript:alert(1)", "https://", "file:///etc/passwd"}) {
    hudServices->log.clear();
    GameDefine::GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW = refused;
    proceed->OpenTarmOfServiceWindow(nullptr);
    EXPECT_TRUE(hudServices->log.empty()) << refused;
  }
  GameDefine::GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW = saved;
}

TEST_F(BattleWindowsTest, TheReturnToTheTitleClearsTheSharedConfirmState) {
  Hud::BattleHud::SetConfirmSkipAll(true);
  // Asked for under the skip, this prompt leaves the way free for the second one, which really
  // opens. The skip is then set again so the reset has both flags to clear.
  Hud::BattleHud::OpenRetirePrompt(false, nullptr, nullptr);
  Hud::BattleHud::SetConfirmSkipAll(false);
  Hud::BattleHud::OpenRetirePrompt(false, nullptr, nullptr);
  ASSERT_TRUE(ConfirmWindow::isOpenConfirmWindow());
  Hud::BattleHud::SetConfirmSkipAll(true);
  Hud::BattleStaticState state;
  state.ResetConfirmWindowStatic();
  EXPECT_FALSE(ConfirmWindow::confirmSkip());
  EXPECT_FALSE(ConfirmWindow::isOpenConfirmWindow());

  // A battle left during its win animation must not leave the next one waiting for it.
  WinAnimationUtility::SetIsPlaying(true);
  state.ResetWinAnimationStatic();
  EXPECT_FALSE(WinAnimationUtility::isPlaying());
}

}  // namespace
}  // namespace Battle::testing

namespace Battle::testing {
namespace {

class BattleWindowTextsTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    BuildInterface({MakeCharacter("hero")});
  }
};

// Without text tables every label shows as itself: the windows' wording is the label named.
TEST_F(BattleWindowTextsTest, EachWindowFillsItsTextsFromItsDataAndLabels) {
  auto* retire = Window<Hud::RetireConfirmWindow>();
  // These labels are read before the window is opened, so they are filled while the interface is
  // built; the attention text below is set by each opening.
  EXPECT_EQ(retire->retireText->GetText(), "b_battle_retire");
  EXPECT_EQ(retire->okButtonText->GetText(), "c_yes");
  EXPECT_EQ(retire->noButtonText->GetText(), "c_no");
  // Failure goes first, so the second pass shows that a reused window replaces both its text and
  // its outside-tap setting.
  for (bool failure : {true, false}) {
    Hud::BattleHud::OpenRetirePrompt(failure, nullptr, nullptr);
    EXPECT_EQ(retire->attentionText->GetText(), failure ? "b_tap_failed" : "b_not_consume_sp");
    EXPECT_EQ(retire->isCloseTouchOutSideBG, !failure);
    retire->Dismiss(true);
    Settle(retire);
  }

  auto* buddy = Window<Hud::BuddySkillConfirmWindow>();
  BuddyInfo info;
  info.data.name = "owl";
  info.data.linkSupport.cost = 4;
  info.data.linkSupport.description = "wind";
  buddy->Open(Hud::BuddySkillConfirmData(info, true), nullptr, nullptr, nullptr, false);
  EXPECT_EQ(buddy->buddyNameText->GetText(), "owl");
  EXPECT_EQ(buddy->chargeTurnText->GetText(), "b_ct");
  EXPECT_EQ(buddy->chargeTurn->GetText(), "4");
  EXPECT_EQ(buddy->descriptionText->GetText(), "wind");
  buddy->Dismiss(true);
  Settle(buddy);
  // The cost is still 4, but a passive skill shows an empty count. The same window has just shown
  // 4, so the old text must be overwritten.
  info.data.isPassiveSkill = true;
  buddy->Open(Hud::BuddySkillConfirmData(info, true), nullptr, nullptr, nullptr, false);
  EXPECT_EQ(buddy->chargeTurn->GetText(), "");
  buddy->Dismiss(true);
  Settle(buddy);

  auto* proceed = Window<Hud::ContinueConfirmWindow>();
  Hud::BattleHud::OpenContinuePrompt(5, 0, nullptr, nullptr);
  EXPECT_EQ(proceed->contineText->GetText(), "b_confirm_continue");
  EXPECT_EQ(proceed->currentGemCountText->GetText(), "c_consideration_now");
  EXPECT_FALSE(proceed->isCloseTouchOutSideBG);
  // The start window is not opened in this test: this is the wording it has until Open is given
  // another text.
  EXPECT_EQ(Window<Hud::BattleStartConfirmWindow>()->battleStartText->GetText(), "b_battle_start");
  EXPECT_EQ(ui->turnUI->turnStartButton->turnStartText->GetText(), "b_battle_start_button");
}

}  // namespace
}  // namespace Battle::testing
