/*
 * Drives a battle turn through the HUD and checks what the interface does in answer. The fixture
 * sets up two characters and lets the first hide finish; the tests then bring the turn to its
 * command phase, press the start button or raise the turn events by hand. What they read back is
 * the state of the panels, button, banner and selection, plus a log of service calls whose order
 * counts. Sliding takes time, so frames must be stepped between a call and a check of its finished
 * state.
 */
#include <gtest/gtest.h>

#include "battle/turn/TurnAction.h"
#include "sequencer/FTweenPosition.h"
#include "tests/battle/hud/HudFixture.h"

namespace Battle::testing {
namespace {

using Hud::TurnBattleUI;
using sequencer::FTween;

class TurnWidgetsTest : public HudFixture {
 protected:
  // Extra panels join the list before BuildInterface runs, so the interface is built with them in
  // place. Their slide lasts 0.25 s, about 15 frames, well inside the 30 frames stepped at the
  // end.
  void Build(int extraPanels = 0) {
    hero = MakeCharacter("hero");
    mate = MakeCharacter("mate");
    for (int i = 0; i < extraPanels; ++i) {
      auto* object = engine::SceneObject::Create("ExtraPanel");
      object->GetTransform()->SetParent(ui->turnUI->GetTransform(), false);
      auto* panel = object->AddComponent<Hud::TweenPanel>();
      panel->tween = object->AddComponent<sequencer::FTweenPosition>();
      panel->tween->duration = 0.25f;
      panel->canvasGroup = object->AddComponent<engine::CanvasGroup>();
      ui->turnUI->panels.emplace_back(panel);
    }
    BuildInterface({hero, mate});
    Step(30);  // the first hide has played out
  }
  TurnBattleUI& turn() { return *ui->turnUI; }
  // The first panel comes from the fixture, not from Build: extras are appended behind it, and it
  // exists with extraPanels at 0 too.
  FTween& firstTween() { return *turn().panels[0]->tween; }
  // The turn engine reaches the player's command phase.
  std::shared_ptr<TurnSequence> CommandPhase() {
    auto sequence = turns->NextTurn();
    sequence->SetOrder(TurnActionOrder::BeginTurn);
    return sequence;
  }
  Actor* hero = nullptr;
  Actor* mate = nullptr;
};

TEST_F(TurnWidgetsTest, TheInterfaceStartsHiddenInTheActionDisplay) {
  Build();
  EXPECT_FALSE(turn().isShow());
  EXPECT_FALSE(turn().turnStartButton->interactable());
  EXPECT_FALSE(ui->characterDetailStatusUI->battleMode());
  // The tween's forward direction is the hide and its reverse is the show, so the style tells
  // which movement ran last even after it has stopped.
  EXPECT_EQ(firstTween().style, FTween::PLAYSTYLE::FORWARD);
  EXPECT_TRUE(turn().linkSupports->initialized());
  EXPECT_TRUE(turn().linkAid->initialized());
  EXPECT_TRUE(turn().battleSystemInfo->initialized());
  EXPECT_FALSE(turn().turnAction->isShown());
}

TEST_F(TurnWidgetsTest, TheCommandPhaseSlidesThePanelsInAndTheTurnStartSlidesThemOut) {
  Build();
  auto sequence = CommandPhase();
  EXPECT_TRUE(turn().isShow());
  EXPECT_EQ(firstTween().style, FTween::PLAYSTYLE::REVERSE);
  EXPECT_TRUE(firstTween().playing);
  EXPECT_TRUE(ui->GetSelectedStatusUI(hero)->battleMode());
  EXPECT_TRUE(hudServices->lines);
  EXPECT_TRUE(turn().turnStartButton->interactable());
  Step(30);

  ui->StartTurn();
  EXPECT_FALSE(turn().isShow());
  EXPECT_EQ(firstTween().style, FTween::PLAYSTYLE::FORWARD);
  EXPECT_FALSE(turn().panels[0]->canvasGroup->BlocksRaycasts());  // at once, as the hide starts
  EXPECT_FALSE(ui->GetSelectedStatusUI(hero)->battleMode());
  EXPECT_FALSE(hudServices->lines);
  EXPECT_EQ(sequence->order(), TurnActionOrder::BeginTurnAction);

  // The next command phase: touches reach the panel once it has finished showing.
  Step(30);
  CommandPhase();
  // The show has only begun here, so the panel still lets touches through; 30 frames later the
  // same check turns true.
  EXPECT_FALSE(turn().panels[0]->canvasGroup->BlocksRaycasts());
  Step(30);
  EXPECT_TRUE(turn().panels[0]->canvasGroup->BlocksRaycasts());
}

TEST_F(TurnWidgetsTest, AutoPlayNeverSlidesInAndATurnStartWhileHiddenOnlyStartsTheTurn) {
  Build();
  battleManager->SetAutoMode(AutoMode::Full);
  auto sequence = CommandPhase();
  EXPECT_FALSE(turn().isShow());
  EXPECT_FALSE(firstTween().playing);
  // Drops what the command phase logged, so the comparison below covers StartTurn alone and would
  // fail on one extra entry.
  hudServices->log.clear();
  ui->StartTurn();
  EXPECT_FALSE(firstTween().playing);  // no second hide movement
  EXPECT_EQ(hudServices->log, std::vector<std::string>{"lines off"});
  EXPECT_EQ(sequence->order(), TurnActionOrder::BeginTurnAction);
}

TEST_F(TurnWidgetsTest, TheNextTurnSelectsTheMainAttackerExceptInAutoPlayAndInstantTurns) {
  Build();
  struct Case {
    const char* what;
    bool autoPlay;
    bool instant;
    bool reset;
  };
  const Case cases[] = {
      {"a turn of the player", false, false, true},
      {"an instant turn", false, true, false},
      {"auto play", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    battleManager->SetAutoMode(c.autoPlay ? AutoMode::Full : AutoMode::None);
    // Selected afresh for each case, because the first case moves the selection to the main
    // attacker and the later ones must show that mate stays.
    manager->SetSelectedCharacter(mate);
    turns->onNextTurn().Invoke(2, c.instant);
    EXPECT_EQ(manager->SelectedCharacter(), c.reset ? manager->MainAttacker() : mate);
  }
}

TEST_F(TurnWidgetsTest, ShowingTwiceRestartsTheMovementAndEveryPanelRunsTheActions) {
  Build(1);
  int starts = 0, ends = 0;
  ui->SetOnPanelAnimationStart([&] { ++starts; });
  ui->SetOnPanelAnimationEnd([&] { ++ends; });
  turn().PanelAnimation(true);
  Step(30);
  // The fixture's panel and the extra one each run both callbacks, hence 2 for one call. The hide
  // during Build is not counted, as the callbacks were set after it.
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(ends, 2);
  // The panels are already shown, yet the call is not ignored: the movement starts over and the
  // counts rise from 2 to 4.
  turn().PanelAnimation(true);
  EXPECT_TRUE(firstTween().playing);
  EXPECT_FLOAT_EQ(firstTween().timeLine, 1.0f);  // back at the reverse style's start
  Step(30);
  EXPECT_EQ(starts, 4);
  EXPECT_EQ(ends, 4);
}

TEST_F(TurnWidgetsTest, TheBannerFollowsTheNamedActionsOfTheTurnAndHidesBetweenTurns) {
  Build();
  auto sequence = turns->NextTurn();
  turns->onNextTurn().Invoke(1, false);
  auto& banner = *turn().turnAction;
  auto slashAction = Action(hero, TurnActionOrder::CharacterAttackAction, "slash");
  slashAction->SetOwnerName("hero");
  auto quietAction = Action(hero, TurnActionOrder::CharacterAttackAction, "");
  TurnAction& slash = *slashAction;
  TurnAction& quiet = *quietAction;
  // An action with an empty name leaves the banner hidden; only a named one brings it up.
  sequence->onActionChanged().Invoke(&quiet);
  EXPECT_FALSE(banner.isShown());
  sequence->onActionChanged().Invoke(&slash);
  EXPECT_TRUE(banner.isShown());
  EXPECT_EQ(banner.current(), &slash);
  EXPECT_EQ(banner.skillName->GetText(), "slash");
  EXPECT_EQ(banner.invokerName->GetText(), "hero");
  sequence->onActionChanged().Invoke(nullptr);
  EXPECT_FALSE(banner.isShown());
  // The banner is shown again before each way of hiding it, otherwise the next check would pass on
  // a banner that was already gone.
  sequence->onActionChanged().Invoke(&slash);
  turns->onStartTurn().Invoke(2, false);
  EXPECT_FALSE(banner.isShown());
  sequence->onActionChanged().Invoke(&slash);
  battleManager->onContinue();
  EXPECT_FALSE(banner.isShown());
  // The last enemy's fall takes the banner and its effects away.
  sequence->onActionChanged().Invoke(&slash);
  auto* effect = engine::SceneObject::Create("Flash");
  effect->GetTransform()->SetParent(banner.GetTransform()->Find("EffectCanvas"), false);
  // The reference turns false once its object is destroyed, which is how the test sees that the
  // effect went with the banner.
  engine::Ref<engine::SceneObject> effectRef(effect);
  Hud::BattleHud::CloseTurnActionPanel();
  Step(1);
  EXPECT_FALSE(banner.isShown());
  EXPECT_FALSE(static_cast<bool>(effectRef));
}

TEST_F(TurnWidgetsTest, TheStartButtonAsksFirstWhenTheOptionSaysSo) {
  Build();
  auto sequence = CommandPhase();
  options->SetIsConfirmBattleStart(true);
  hudServices->log.clear();
  turn().turnStartButton->turnStart->onClick().Invoke();
  auto* confirm = Window<Hud::BattleStartConfirmWindow>();
  EXPECT_TRUE(confirm->isOpen());
  // The tap has only opened the window; the turn stays at BeginTurn until the OK button is
  // pressed.
  EXPECT_EQ(sequence->order(), TurnActionOrder::BeginTurn);
  Settle(confirm);
  // Set beforehand so that the false read after the press proves that starting the turn clears the
  // flag.
  battleManager->SetSkillCTSEAlreadyDone(true);
  Press(confirm->okButton.Get());
  EXPECT_EQ(sequence->order(), TurnActionOrder::BeginTurnAction);
  EXPECT_FALSE(battleManager->SkillCTSEAlreadyDone());
  // Covers the tap and the confirmation together, since the log was emptied just before the tap.
  EXPECT_EQ(hudServices->log,
            (std::vector<std::string>{"se SE_BTL_ENTER", "se SE_BTL_BATTLE_START", "lines off", "lines off"}));

  // Without the option the tap starts the turn at once.
  auto next = turns->NextTurn();
  next->SetOrder(TurnActionOrder::BeginTurn);
  options->SetIsConfirmBattleStart(false);
  Settle(confirm);
  turn().turnStartButton->turnStart->onClick().Invoke();
  // The same window served the first half, so finding it closed shows that this tap went past it
  // instead of opening it again.
  EXPECT_FALSE(confirm->isOpen());
  EXPECT_EQ(next->order(), TurnActionOrder::BeginTurnAction);
}

}  // namespace
}  // namespace Battle::testing
