/*
 * Switches the battle screen between giving commands and watching actions, following the turn,
 * round and battle events. Initialize sets up the child widgets, subscribes to the managers and
 * hides the panels; a start of turn then shows them through PanelAnimation unless full auto is on.
 * Round and battle changes adjust visibility, the start button and the touch gate separately from
 * the panel movement.
 */
#include "battle/hud/TurnBattleUI.h"

#include "battle/actors/ActorManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/IHudServices.h"
#include "battle/turn/TurnManager.h"
#include "engine/SceneObject.h"

namespace Battle::Hud {

namespace {
constexpr uint64_t kNextTurn = 1, kStartTurn = 2;
}  // namespace

void TurnBattleUI::Awake() {
  // The touch gate is the canvas group's raycast flag, so a group has to exist before SetTouchGate
  // can have an effect.
  if (!cachedCanvasGroup()) GetSceneObject()->AddComponent<engine::CanvasGroup>();
  // The battle opens the gate when it starts.
  SetTouchGate(false);
}

void TurnBattleUI::OnDestroy() {
  BattleManager* manager = BattleManager::Instance();
  // The battle manager may already be gone at teardown, and then there is nothing to unsubscribe
  // from.
  if (!manager) return;
  if (roundToken_) manager->RemoveOnRoundStateChange(*roundToken_);
  if (battleToken_) manager->RemoveOnBattleStateChange(*battleToken_);
}

void TurnBattleUI::SetTouchGate(bool open) {
  if (engine::CanvasGroup* gate = cachedCanvasGroup()) gate->SetBlocksRaycasts(open);
}

bool TurnBattleUI::touchGate() {
  engine::CanvasGroup* gate = cachedCanvasGroup();
  return gate && gate->BlocksRaycasts();
}

void TurnBattleUI::Initialize() {
  if (linkSupports) linkSupports->Initialize();
  if (turnStartButton) turnStartButton->Initialize();
  if (turnAction) turnAction->Initialize();
  if (battleSystemInfo) battleSystemInfo->Initialize();
  if (linkAid) linkAid->InitLinkAidButton();

  engine::Ref<TurnBattleUI> self(this);
  if (BattleManager* manager = BattleManager::Instance()) {
    // Drops the earlier subscription, so a repeated Initialize doesn't handle each change twice.
    if (roundToken_) manager->RemoveOnRoundStateChange(*roundToken_);
    roundToken_ = manager->AddOnRoundStateChange([self](RoundState, RoundState to) {
      if (self) self->OnRoundStateChange(to);
    });
    if (battleToken_) manager->RemoveOnBattleStateChange(*battleToken_);
    battleToken_ = manager->AddOnBattleStateChange([self](BattleState, BattleState to) {
      if (self) self->OnBattleStateChange(to);
    });
  }
  if (TurnManager* turns = TurnManager::Instance()) {
    const auto next = TurnEvent::KeyOf(this, kNextTurn);
    turns->onNextTurn().Remove(next);
    turns->onNextTurn().Add(next, [](int32_t, bool instant) {
      BattleManager* manager = BattleManager::Instance();
      // An instant turn or full auto leaves the selected character as it is; otherwise the main
      // attacker is selected.
      if (instant || (manager && manager->isFullAuto())) return;
      if (ActorManager* actors = ActorManager::Instance()) actors->SetSelectedCharacter(actors->MainAttacker());
    });
    const auto start = TurnEvent::KeyOf(this, kStartTurn);
    turns->onStartTurn().Remove(start);
    turns->onStartTurn().Add(start, [self](int32_t, bool) {
      BattleManager* manager = BattleManager::Instance();
      if (self && !(manager && manager->isFullAuto())) self->PanelAnimation(true);
    });
  }
  // On the first call this hide comes before the callbacks are attached, so nothing the tweens
  // raise during it reaches them.
  PanelAnimation(false);
  for (const auto& panel : panels) {
    if (!panel) continue;
    panel->SetTweenCallBackEvent(
        [self](sequencer::FTween* t) {
          if (self) self->OnPanelAnimationStart(t);
          // Tested again because the action run just above may have destroyed this object. The
          // event is raised per panel: three moving panels give three true and later three false.
          if (self) BattleUIManager::RaisePanelAnimationOnInstance(true);
        },
        [self](sequencer::FTween* t) {
          if (self) self->OnPanelAnimationEnd(t);
          if (self) BattleUIManager::RaisePanelAnimationOnInstance(false);
        });
  }
}

void TurnBattleUI::PanelAnimation(bool show) {
  if (turnStartButton) turnStartButton->SetInteractable(show);
  for (const auto& panel : panels) {
    if (!panel) continue;
    if (show)
      panel->Show();
    else
      panel->Hide();
  }
  BattleUIManager::DisplayBattleModeOnInstance(show);
  SetTargetLinesVisible(show);
  // Set last, so code called from the steps above still reads the previous isShow.
  isShow_ = show;
}

void TurnBattleUI::OnRoundStateChange(RoundState to) {
  // Main shows the battle interface and target lines, Start hides them, and other round states
  // leave them as they are.
  if (to == RoundState::Main || to == RoundState::Start) {
    const bool main = to == RoundState::Main;
    BattleUIManager::VisibleBattleUIOnInstance(main);
    SetTargetLinesVisible(main);
  }
  // Runs for every round change, so leaving Main disables the start button whatever state follows.
  if (turnStartButton) turnStartButton->SetInteractable(to == RoundState::Main);
}

void TurnBattleUI::OnBattleStateChange(BattleState to) {
  // The battle's start opens the turn interface to touches.
  if (to == BattleState::Start) SetTouchGate(true);
  // The end hides the interface and target lines but leaves the touch gate unchanged.
  if (to == BattleState::End) {
    BattleUIManager::VisibleBattleUIOnInstance(false);
    SetTargetLinesVisible(false);
  }
}

ENGINE_REGISTER_TYPE(TurnBattleUI);

}  // namespace Battle::Hud
