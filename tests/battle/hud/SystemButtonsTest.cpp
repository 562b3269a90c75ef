/*
 * Exercises the sink button, the auto-play, speed and option buttons, the round and turn counters,
 * and the option and retire windows against fake services. The fixture installs the fakes, gives
 * the battle manager a round machine, initialises a battle of three rounds and then builds the
 * interface over it. Tests press a button, write a toggle or raise an event, then read the result
 * from the widget, from the battle or option state behind it, and from the sound entries in
 * hudServices->log. That log keeps growing within a test, so it is cleared just before the action
 * being measured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/BattleResultData.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/OptionUtility.h"
#include "battle/flow/RoundStateBehaviour.h"
#include "battle/flow/RoundStateMachine.h"
#include "battle/hud/OptionWindow.h"
#include "battle/hud/SystemButtons.h"
#include "battle/presentation/ShadowModeManager.h"
#include "engine/ui/PointerEventData.h"
#include "tests/battle/FakeBattleFlowServices.h"
#include "tests/battle/hud/HudFixture.h"
#include "tests/support/FakeRoundServices.h"

namespace Battle::testing {
namespace {

using data::record::OptionItemRecord;
using data::record::ResolutionRecord;
using data::record::ShadowMode;
using Hud::AutoPlayButton;
using Hud::BattleSinkButton;
using Hud::BattleSystemInfo;
using Hud::OptionButton;
using Hud::OptionWindow;
using Hud::RetireConfirmWindow;
using Ostrel::Network::Models::BattleResultType;

// A round state that does nothing: the tests move the round by hand.
class StillRoundState : public RoundStateBehaviour {};
// Built during static initialisation, so the type is registered before SetUp creates the first
// instance.
const engine::TypeRegistration<StillRoundState> stillRoundStateType;

// Owns the round states through stateAssets; flow, rounds, round and hero are bare pointers to
// objects held elsewhere.
class SystemButtonsTest : public HudFixture {
 protected:
  // The order matters: battleManager is used right after the base SetUp, the round machine must be
  // in place before the battle initialises, and hero must exist before BuildInterface takes the
  // party list.
  void SetUp() override {
    HudFixture::SetUp();
    flow = &FakeBattleFlowServices::Install();
    rounds = &FakeRoundPresentation::Install(nullptr, nullptr);
    // A round machine with every state and any change allowed.
    round = battleManager->GetSceneObject()->AddComponent<RoundStateMachine>();
    for (RoundState s : {RoundState::Init, RoundState::Start, RoundState::Main, RoundState::End, RoundState::Quit}) {
      // The machine receives a bare pointer, so ownership stays in the vector. Growing the vector
      // moves the unique_ptr objects but not the states they point to, so pointers handed out
      // earlier stay valid.
      stateAssets.push_back(std::make_unique<StillRoundState>());
      EXPECT_TRUE(round->AddState(s, stateAssets.back().get(), true));
    }
    round->AllowAllTransition();
    battleManager->roundStateMachine = round;
    auto info = std::make_shared<BattleInfo>();
    // Three rounds give the panel its total: the counter test expects "1/3".
    info->rounds.resize(3);
    battleManager->StartRoutine(battleManager->Initialize(info));
    // Together with an unset lose flag, this result means the battle is still undecided. The
    // option button opens in that case and refuses once the result is Win.
    BattleManager::Result()->result = BattleResultType::Lose;
    hero = MakeCharacter("hero");
    BuildInterface({hero});
  }
  // The battle mode is set through a static call and outlives the fixture, so the Tutorial or
  // Basic mode chosen by a test has to be put back here or it would leak into the next one.
  void TearDown() override {
    IBattleManager::SetBattleMode(BattleMode::DebugLocal);
    HudFixture::TearDown();
  }
  // Valid once BuildInterface has run; the two button accessors below go through it.
  BattleSystemInfo& info() { return *ui->turnUI->battleSystemInfo; }
  AutoPlayButton& autoPlay() { return *info().autoPlayButton; }
  OptionButton& optionButton() { return *info().optionButton; }
  OptionWindow& optionWindow() { return *Window<OptionWindow>(); }
  // Matches whole entries, so the caller includes the "se " prefix of a sound.
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(hudServices->log.begin(), hudServices->log.end(), entry));
  }
  // The option button refuses its tap outside Main, so tests that need the window pass through
  // here first.
  void EnterMain() {
    round->SetState(RoundState::Main);
    Step(1);
  }
  // Settling lets the opening finish, after which IsOpening is false and the window's own buttons
  // can be pressed.
  void OpenOptions() {
    EnterMain();
    Press(&optionButton());
    Settle(&optionWindow());
  }

  FakeBattleFlowServices* flow = nullptr;
  FakeRoundPresentation* rounds = nullptr;
  RoundStateMachine* round = nullptr;
  // Keeps the states alive for the round machine. As a member it is destroyed after TearDown has
  // run.
  std::vector<std::unique_ptr<StillRoundState>> stateAssets;
  Actor* hero = nullptr;
};

// --- the sink button -------------------------------------------------------------------------

TEST_F(SystemButtonsTest, ASinkButtonPlaysItsBattleSoundOnAnAcceptedReleaseOnly) {
  // The column heard is compared with the whole log, so an extra entry fails a row just as a
  // missing one does.
  struct Case {
    const char* what;
    SEIndex se;
    bool interactable;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"the default enter sound", SEIndex::SE_BTL_ENTER, true, {"se SE_BTL_ENTER"}},
      {"another sound", SEIndex::SE_BTL_MENU, true, {"se SE_BTL_MENU"}},
      {"SE_NONE is silent", SEIndex::SE_NONE, true, {}},
      {"a refused release is silent", SEIndex::SE_BTL_ENTER, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* object = engine::SceneObject::Create("Button");
    object->GetTransform()->SetParent(hud->GetTransform(), false);
    auto* button = object->AddComponent<BattleSinkButton>();
    // Checked before the row's own sound is written, since that would hide the default.
    EXPECT_EQ(button->seIndex, SEIndex::SE_BTL_ENTER);
    button->seIndex = c.se;
    Step(2);
    engine::PointerEventData data(nullptr);
    data.SetClickCount(1);
    button->OnPointerDown(data);
    // The flag changes between press and release. In the refused row the press has therefore
    // landed on a button not yet switched off, and the silence shows that the release looks at the
    // flag again.
    button->SetInteractable(c.interactable);
    // Drops whatever setup and press logged, leaving the release alone to be judged.
    hudServices->log.clear();
    button->OnPointerUp(data);
    EXPECT_EQ(hudServices->log, c.heard);
    Step(30);  // the input lock of an accepted tap has passed
  }
}

TEST_F(SystemButtonsTest, ALongPressRunsTheCallbackWhenOneIsSet) {
  auto* button = engine::SceneObject::Create("Button")->AddComponent<BattleSinkButton>();
  engine::PointerEventData data(nullptr);
  button->OnPointerLongPress(data);  // none set: nothing happens
  int pressed = 0;
  button->onPressd = [&] { ++pressed; };
  button->OnPointerLongPress(data);
  // Exactly one: the earlier press without a callback was not kept and replayed once a callback
  // was set.
  EXPECT_EQ(pressed, 1);
}

// --- the system buttons ----------------------------------------------------------------------

TEST_F(SystemButtonsTest, BothSystemButtonsAreOffInATutorialBattleUntilTheTutorialIsDone) {
  // The rows cover both inputs in full. Just one combination disables the buttons: Tutorial mode
  // with tutorialDone false.
  struct Case {
    const char* what;
    BattleMode mode;
    bool tutorialDone;
    bool enabled;
  };
  const Case cases[] = {
      {"tutorial battle before the tutorial", BattleMode::Tutorial, false, false},
      {"other battle before the tutorial", BattleMode::Basic, false, true},
      {"tutorial battle after the tutorial", BattleMode::Tutorial, true, true},
      {"other battle after the tutorial", BattleMode::Basic, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IBattleManager::SetBattleMode(c.mode);
    flow->tutorialDone = c.tutorialDone;
    // Runs after both inputs are set, and again for each row on the same buttons. The second row
    // must therefore enable what the first one disabled.
    info().Initialize();
    // The casts give both entries one type, without which the braced list could not be deduced for
    // the loop.
    for (Hud::SystemButton* button : {static_cast<Hud::SystemButton*>(&autoPlay()),
                                      static_cast<Hud::SystemButton*>(&optionButton())}) {
      EXPECT_EQ(button->interactable(), c.enabled);
      EXPECT_EQ(button->Interactable(), c.enabled);
      // The label is tinted separately from the button, so its colour is compared with the
      // matching entry of the button's palette.
      EXPECT_EQ(button->text->GetColor(), c.enabled ? button->Colors().normalColor : button->Colors().disabledColor);
    }
  }
  EXPECT_EQ(autoPlay().text->GetText(), "b_auto");
  EXPECT_EQ(optionButton().text->GetText(), "b_option");
}

TEST_F(SystemButtonsTest, AutoPlayOnStartsTheTurnAtOnceAndOffLetsTheRunningTurnFinish) {
  auto sequence = turns->NextTurn();
  // Puts the turn at the point where it waits, so that the press has something to push on to
  // BeginTurnAction.
  sequence->SetOrder(TurnActionOrder::BeginTurn);
  // Despite the name, true lets taps through and false refuses them.
  autoPlay().tapInvalidity = true;
  hudServices->log.clear();

  Press(&autoPlay());
  EXPECT_TRUE(autoPlay().isOn());
  EXPECT_TRUE(autoPlay().on->ActiveSelf());
  EXPECT_EQ(battleManager->autoMode(), AutoMode::Full);
  EXPECT_EQ(sequence->order(), TurnActionOrder::BeginTurnAction);
  // Switching on leaves the auto wait at its full length.
  EXPECT_FLOAT_EQ(turns->autoWaitTimeout(), turns->AUTO_WAIT_TIMEOUT());
  EXPECT_EQ(Count("se SE_BTL_SELECT"), 1);

  Press(&autoPlay());
  EXPECT_FALSE(autoPlay().isOn());
  EXPECT_FALSE(autoPlay().on->ActiveSelf());
  EXPECT_EQ(battleManager->autoMode(), AutoMode::None);
  EXPECT_EQ(sequence->order(), TurnActionOrder::BeginTurnAction);  // the turn runs on
  // The log was not cleared between the presses, so the count covers both.
  EXPECT_EQ(Count("se SE_BTL_SELECT"), 2);
}

TEST_F(SystemButtonsTest, TheAutoButtonShowsTheModeTheBattleStartsIn) {
  // Set before Initialize, which has to pick up the running mode instead of assuming that auto
  // play is off.
  battleManager->SetAutoMode(AutoMode::Full);
  hudServices->log.clear();
  info().Initialize();
  EXPECT_TRUE(autoPlay().isOn());
  EXPECT_TRUE(autoPlay().on->ActiveSelf());
  // Showing the starting mode is not a tap and must stay silent.
  EXPECT_EQ(Count("se SE_BTL_SELECT"), 0);
  // A single press leads to None. This proves that the button's own state was synchronised along
  // with its light; otherwise the press would have asked for Full again.
  Press(&autoPlay());
  EXPECT_EQ(battleManager->autoMode(), AutoMode::None);
}

TEST_F(SystemButtonsTest, AutoPlayTapsAreRefusedFromANextTurnUntilTheTurnAnnouncementEnds) {
  // The first argument is the turn number, the second marks an instant turn.
  turns->onNextTurn().Invoke(2, true);  // an instant turn changes nothing
  EXPECT_TRUE(autoPlay().tapInvalidity);
  turns->onNextTurn().Invoke(2, false);
  EXPECT_FALSE(autoPlay().tapInvalidity);
  // The refused tap must leave both the button and the battle's mode as they were.
  Press(&autoPlay());
  EXPECT_FALSE(autoPlay().isOn());
  EXPECT_EQ(battleManager->autoMode(), AutoMode::None);

  // Raised by hand on the fake presentation, as no real announcement plays here. It opens the gate
  // that the ordinary turn closed.
  rounds->endTurnAnnounce.Invoke();
  EXPECT_TRUE(autoPlay().tapInvalidity);
  Press(&autoPlay());
  EXPECT_TRUE(autoPlay().isOn());
}

// --- the counters ----------------------------------------------------------------------------

TEST_F(SystemButtonsTest, ThePanelShowsTheRoundOfRoundsInMainAndHidesForARoundStartAndTheEnd) {
  EXPECT_TRUE(round->SetState(RoundState::Start));
  EXPECT_FALSE(info().GetSceneObject()->ActiveSelf());
  EnterMain();
  EXPECT_TRUE(info().GetSceneObject()->ActiveSelf());
  EXPECT_EQ(info().waves->text->GetText(), "1/3");
  // The event that gates the auto button also feeds the turn counter, here with 12.
  turns->onNextTurn().Invoke(12, false);
  EXPECT_EQ(info().turns->text->GetText(), "12");
  round->SetState(RoundState::Start);
  EXPECT_FALSE(info().GetSceneObject()->ActiveSelf());
}

// --- the speed button ------------------------------------------------------------------------

TEST_F(SystemButtonsTest, TheSpeedButtonAlternatesAndStoresTheIndexAndTheSpeed) {
  // The speed button sits inside the option window, so the window has to be open first.
  OpenOptions();
  auto& speed = *optionWindow().battleSpeedButton;
  // Index 0 stands for speed 1.0 and index 1 for 2.0, so two clicks run 0, 1, 0 and end where they
  // began.
  EXPECT_EQ(speed.speedIndex(), 0);
  engine::PointerEventData data(nullptr);
  hudServices->log.clear();
  speed.OnPointerClick(data);
  Step(1);  // a speed set applies at the frame's end
  EXPECT_EQ(speed.speedIndex(), 1);
  EXPECT_EQ(options->battleSpeedIndex(), 1);
  EXPECT_FLOAT_EQ(BattleTime::battleSpeed(), 2.0f);
  speed.OnPointerClick(data);
  Step(1);
  EXPECT_EQ(speed.speedIndex(), 0);
  EXPECT_EQ(options->battleSpeedIndex(), 0);
  EXPECT_FLOAT_EQ(BattleTime::battleSpeed(), 1.0f);
  EXPECT_EQ(Count("se SE_BTL_ENTER"), 2);
}

// --- the option window -----------------------------------------------------------------------

TEST_F(SystemButtonsTest, OpeningTheWindowFillsEveryGroupFromTheRecordsWithoutASound) {
  // The window reads two sources: the skill, battle start and speed settings come from options,
  // while screen effect, resolution and shadow come from this record. The values mix on and off so
  // that a group wired to the wrong setting is likely to show.
  auto* record = data::record::RecordBanker::Instance()->optionRecord();
  options->SetIsConfirmReserveSkill(true);
  options->SetIsConfirmInstantSkill(false);
  options->SetIsConfirmBurstSkill(true);
  options->SetIsConfirmBattleStart(true);
  options->SetBattleSpeedIndex(1);
  record->Data().SetOptionItemFlag(OptionItemRecord::ScreenEffect, false);
  record->Data().SetResolutionFlag(ResolutionRecord::Low);
  record->Data().SetShadowMode(ShadowMode::Detail);
  auto* shadows = engine::SceneObject::Create("Shadows")->AddComponent<ShadowModeManager>();
  // The live mode differs from the recorded Detail on purpose, so that applying the record on
  // opening leaves a visible trace.
  shadows->SetMode(ShadowMode::Simple);

  hudServices->log.clear();
  OpenOptions();
  OptionWindow& window = optionWindow();
  ASSERT_TRUE(window.isOpen());
  EXPECT_FALSE(window.IsOpening());
  std::vector<std::string> sounds;
  for (const std::string& entry : hudServices->log)
    if (entry.starts_with("se ")) sounds.push_back(entry);
  EXPECT_EQ(sounds, std::vector<std::string>{"se SE_BTL_MENU"});  // the button's own only
  EXPECT_TRUE(window.confirmReserveSkill->isOn());
  EXPECT_FALSE(window.confirmInstantSkill->isOn());
  EXPECT_TRUE(window.confirmBurstSkill->isOn());
  EXPECT_TRUE(window.confirmBattleStart->isOn());
  EXPECT_FALSE(window.confirmScreenEffect->isOn());
  EXPECT_FALSE(window.confirmResolution->isOn());
  EXPECT_TRUE(window.confirmShadow->isOn());
  EXPECT_EQ(window.battleSpeedButton->speedIndex(), 1);
  EXPECT_TRUE(window.confirmShadow->offButton->IsOn() == false && window.confirmResolution->offButton->IsOn());
  // A toggle that moved re-applies its stored value; one already showing it calls nothing.
  EXPECT_EQ(shadows->mode(), ShadowMode::Detail);
  // The record says Low, yet the live setting stays high: the resolution group already stood at
  // off, so filling it moved nothing and no change was applied.
  EXPECT_TRUE(OptionUtility::resolutionHigh());
  // The stored index 1 reaches the battle speed at the end of a frame.
  Step(1);
  EXPECT_FLOAT_EQ(BattleTime::battleSpeed(), 2.0f);
  EXPECT_EQ(window.confirmResolution->text->GetText(), "b_option_resolution");
}

TEST_F(SystemButtonsTest, AChangeWritesItsRecordCallsItsServiceAndSounds) {
  OpenOptions();
  OptionWindow& window = optionWindow();
  auto* record = data::record::RecordBanker::Instance()->optionRecord();
  hudServices->log.clear();

  // Writing the opposite of the stored flag guarantees that the toggle moves; setting it to its
  // present value would fire nothing.
  window.confirmInstantSkill->onButton->SetIsOn(!options->isConfirmInstantSkill());
  EXPECT_TRUE(options->isConfirmInstantSkill());
  window.confirmScreenEffect->offButton->SetIsOn(true);  // the off toggle moves the group
  EXPECT_FALSE(window.confirmScreenEffect->isOn());
  EXPECT_FALSE(record->Data().GetOptionItemFlag(OptionItemRecord::ScreenEffect));
  EXPECT_FALSE(OptionUtility::activeScreenEffect());
  // For this group on means Detail and off means Simple; for the resolution group below, off means
  // Low.
  window.confirmShadow->onButton->SetIsOn(false);
  EXPECT_EQ(record->Data().ShadowMode(), ShadowMode::Simple);
  window.confirmResolution->onButton->SetIsOn(false);
  EXPECT_EQ(record->Data().ResolutionFlag(), ResolutionRecord::Low);
  EXPECT_FALSE(OptionUtility::resolutionHigh());
  // Four settings changed, four sounds: a group holds an on and an off toggle, but their joint
  // move counts once.
  EXPECT_EQ(Count("se SE_BTL_ENTER"), 4);
}

TEST_F(SystemButtonsTest, TheOptionButtonOpensOnlyDuringARunningRoundOfAnUndecidedBattle) {
  // lose and result vary separately because either can decide the battle: the second row fails on
  // the flag, the third on a Win result, the fourth on the round state.
  struct Case {
    const char* what;
    RoundState state;
    bool lose;
    BattleResultType result;
    bool opens;
  };
  const Case cases[] = {
      {"a running round", RoundState::Main, false, BattleResultType::Lose, true},
      {"a lost battle", RoundState::Main, true, BattleResultType::Lose, false},
      {"a won battle", RoundState::Main, false, BattleResultType::Win, false},
      {"a round starting", RoundState::Start, false, BattleResultType::Lose, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    round->SetState(c.state);
    battleManager->SetLose(c.lose);
    BattleManager::Result()->result = c.result;
    hudServices->log.clear();
    Press(&optionButton());
    EXPECT_EQ(optionWindow().isOpen(), c.opens);
    EXPECT_EQ(Count("se SE_BTL_MENU"), c.opens ? 1 : 0);
    if (c.opens) {
      // The next row needs a closed window, since it checks isOpen after its own press.
      optionWindow().CloseImmediately();
      Step(1);
    }
  }
}

TEST_F(SystemButtonsTest, RetireAsksThenRetiresAndADecisionAfterTheRoundEndedOnlyCloses) {
  OpenOptions();
  auto* retire = Window<RetireConfirmWindow>();
  Press(optionWindow().retireButton.Get());
  ASSERT_TRUE(retire->isOpen());
  // Called directly, in place of a press on the window's decide button.
  retire->DecideAction(nullptr);
  EXPECT_FALSE(optionWindow().isOpen());
  // Retiring also marks the battle as lost.
  EXPECT_TRUE(battleManager->Retire());
  EXPECT_TRUE(battleManager->Lose());
  EXPECT_FALSE(Hud::ConfirmWindow::isOpenConfirmWindow());

  // Both flags must be cleared before the second half: the option button refuses in a lost battle,
  // and the last check needs Retire to start out false.
  battleManager->SetLose(false);
  battleManager->SetRetire(false);
  // Both windows finish closing before they are opened again.
  Settle(retire);
  Settle(&optionWindow());
  OpenOptions();
  Press(optionWindow().retireButton.Get());
  ASSERT_TRUE(retire->isOpen());
  // The round ends while the question is still on screen, so the decision arrives too late. It
  // closes the windows but must not set the retire flag.
  round->SetState(RoundState::End);
  retire->DecideAction(nullptr);
  EXPECT_FALSE(optionWindow().isOpen());
  EXPECT_FALSE(battleManager->Retire());
}

TEST_F(SystemButtonsTest, ClosingTheWindowDismissesAPendingRetireQuestion) {
  OpenOptions();
  auto* retire = Window<RetireConfirmWindow>();
  Press(optionWindow().retireButton.Get());
  ASSERT_TRUE(retire->isOpen());
  // Closing the parent has to take the question with it. Were it left open, isOpenConfirmWindow
  // would stay true, and that state also blocks the link-aid choice.
  optionWindow().Close();
  EXPECT_FALSE(retire->isOpen());
  EXPECT_FALSE(Hud::ConfirmWindow::isOpenConfirmWindow());
  EXPECT_FALSE(battleManager->Retire());
}

}  // namespace
}  // namespace Battle::testing
