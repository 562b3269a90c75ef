/*
 * Passes battle events on to whichever HUD widgets are wired in, testing each widget reference
 * before use so that an absent one is skipped. Status panels are created inside the two groups and
 * paired with the shared detail panel of their side; the mode and visibility switches later walk
 * those same groups. A turn start hides the command display first and then hands over to the turn
 * manager. The static OnInstance methods look the singleton up on each call, so callers need not
 * hold a pointer to it.
 */
#include "battle/hud/BattleUIManager.h"

#include "app/IHelpDialogManager.h"
#include "app/ServiceSlot.h"
#include "battle/actors/ActorManager.h"
#include "battle/hud/EnemyCursorController.h"
#include "battle/hud/IHudServices.h"
#include "battle/hud/WindowManager.h"
#include "battle/turn/TurnManager.h"
#include "engine/SceneObject.h"

namespace Battle::Hud {

namespace {

void Pair(ActorUI* element, ActorDetailStatusUI* detail) {
  // The cast also filters out null, so an absent element, or one of another type, is simply left
  // unpaired.
  if (auto* panel = dynamic_cast<ActorSimpleStatusUI*>(element)) panel->actorDetailStatusUI = detail;
}

}  // namespace

void BattleUIManager::CreateCharacterUI(Actor* character, int32_t index) {
  // An actor of the other side is dropped here, as it would otherwise be paired with the
  // characters' detail panel.
  if (!character || !character->IsCharacter() || !characterStatusGroup) return;
  Pair(characterStatusGroup->CreateAt(index, character), characterDetailStatusUI.Get());
}

void BattleUIManager::CreateEnemyUI(Actor* enemy, int32_t index) {
  if (!enemy || !enemy->IsEnemy() || !enemyStatusGroup) return;
  Pair(enemyStatusGroup->CreateAt(index, enemy), enemyDetailStatusUI.Get());
}

void BattleUIManager::ClearEnemyUI() {
  if (enemyStatusGroup) enemyStatusGroup->RemoveAllChildren();
}

void BattleUIManager::CreateTurnUI() {
  if (turnUI) turnUI->Initialize();
}

void BattleUIManager::InitializeUI() {
  if (ActorManager* actors = ActorManager::Instance()) actors->SetSelectedCharacter(actors->MainAttacker());
  WindowManager::Initialize();
  EnemyCursorController::Initialize();
}

void BattleUIManager::InitializeEnemyDetailUI() {
  if (!enemyDetailStatusUI) return;
  // With no actor manager or an empty enemy list this stays null, and the detail panel is still
  // initialised, just without an actor.
  Actor* first = nullptr;
  if (ActorManager* actors = ActorManager::Instance())
    for (Actor* enemy : actors->Enemies()) {
      first = enemy;
      break;
    }
  enemyDetailStatusUI->Initialize(first, -1);
}

void BattleUIManager::StartTurn() {
  // The hide movement is requested only while the turn interface is shown, so a start with it
  // already hidden does not request another.
  if (turnUI && turnUI->isShow()) turnUI->PanelAnimation(false);
  SetTargetLinesVisible(false);
  StartCurrentTurn();
}

void BattleUIManager::StartCurrentTurn() {
  if (TurnManager* turns = TurnManager::Instance())
    if (const auto& current = turns->current()) current->Start();
}

void BattleUIManager::DisplayBattleMode(bool isBattleMode) {
  if (characterDetailStatusUI) characterDetailStatusUI->DisplayBattleMode(isBattleMode);
  if (enemyDetailStatusUI) enemyDetailStatusUI->DisplayBattleMode(isBattleMode);
  if (characterStatusGroup)
    for (const auto& item : characterStatusGroup->items())
      if (auto* panel = dynamic_cast<CharacterSimpleStatusUI*>(item.Get())) panel->DisplayBattleMode(isBattleMode);
  if (enemyStatusGroup)
    for (const auto& item : enemyStatusGroup->items()) {
      auto* panel = dynamic_cast<EnemySimpleStatusUI*>(item.Get());
      // Panels of dead enemies, and panels without a target, keep whatever mode they had.
      if (panel && panel->target() && panel->target()->IsAlive()) panel->DisplayBattleMode(isBattleMode);
    }
  EnemyCursorController::SetEnable(isBattleMode);
}

void BattleUIManager::PanelAnimation(bool isShow) {
  if (turnUI) turnUI->PanelAnimation(isShow);
}

// The turn interface and the enemy cursor are not covered here; PanelAnimation and
// DisplayBattleMode drive those.
void BattleUIManager::VisibleBattleUI(bool enable) {
  if (characterDetailStatusUI) characterDetailStatusUI->GetSceneObject()->SetActive(enable);
  if (enemyDetailStatusUI) enemyDetailStatusUI->GetSceneObject()->SetActive(enable);
  if (characterStatusGroup) characterStatusGroup->GetSceneObject()->SetActive(enable);
  if (enemyStatusGroup) enemyStatusGroup->GetSceneObject()->SetActive(enable);
}

CharacterSimpleStatusUI* BattleUIManager::GetSelectedStatusUI(Actor* actor) const {
  if (!characterStatusGroup) return nullptr;
  // Panels are matched by actor pointer and the first match ends the search, even when its type
  // makes the cast give null.
  for (const auto& item : characterStatusGroup->items())
    if (item && item->target() == actor) return dynamic_cast<CharacterSimpleStatusUI*>(item.Get());
  return nullptr;
}

void BattleUIManager::OpenDescriptionWindow(int32_t descriptionId, std::function<void()> onClose) {
  // The routine is static and takes its arguments by value, so its frame owns them and does not
  // depend on this call's locals.
  StartRoutine(OpenDescriptionWindowRoutine(engine::Ref<BattleUIManager>(this), descriptionId, std::move(onClose)));
}

engine::Routine BattleUIManager::OpenDescriptionWindowRoutine(engine::Ref<BattleUIManager> self, int32_t descriptionId,
                                                              std::function<void()> onClose) {
  // Without a help service nothing is awaited and onClose runs straight away, so a caller waiting
  // for it still continues.
  if (auto* help = app::ServiceSlot<app::IHelpDialogManager>::Get()) co_await help->ShowForID(descriptionId);
  // The manager may be destroyed while the dialog is open; onClose is then dropped.
  if (self && onClose) onClose();
}

const std::function<void()>& BattleUIManager::onPanelAnimationStart() const {
  // The getter returns a reference, so the fallback has to outlive the call. Callers must test the
  // result, because calling an empty std::function throws.
  static const std::function<void()> none;
  return turnUI ? turnUI->onPanelAnimationStart() : none;
}
void BattleUIManager::SetOnPanelAnimationStart(std::function<void()> action) {
  if (turnUI) turnUI->SetOnPanelAnimationStart(std::move(action));
}
const std::function<void()>& BattleUIManager::onPanelAnimationEnd() const {
  static const std::function<void()> none;
  return turnUI ? turnUI->onPanelAnimationEnd() : none;
}
void BattleUIManager::SetOnPanelAnimationEnd(std::function<void()> action) {
  if (turnUI) turnUI->SetOnPanelAnimationEnd(std::move(action));
}

void BattleUIManager::RaisePanelAnimationOnInstance(bool started) {
  if (BattleUIManager* self = Instance()) (started ? self->panelAnimationStarted_ : self->panelAnimationEnded_).Invoke();
}

void BattleUIManager::StartTurnOnInstance() {
  // The two calls below repeat StartTurn without its panel step, so a change to that sequence
  // belongs in both places.
  if (BattleUIManager* manager = Instance()) return manager->StartTurn();
  SetTargetLinesVisible(false);
  StartCurrentTurn();
}

void BattleUIManager::DisplayBattleModeOnInstance(bool isBattleMode) {
  if (BattleUIManager* manager = Instance()) manager->DisplayBattleMode(isBattleMode);
}

void BattleUIManager::VisibleBattleUIOnInstance(bool enable) {
  if (BattleUIManager* manager = Instance()) manager->VisibleBattleUI(enable);
}

ENGINE_REGISTER_TYPE(BattleUIManager);

}  // namespace Battle::Hud
