/*
 * Carries battle events to the HUD objects, which are looked up anew on each call, so no pointer
 * to them is held here between calls. Panel calls go through BattleUIManager, prompts go to the
 * window that WindowManager finds by type, and the back key goes to EscapeButtonObserver. The one
 * value kept between calls is the version of the back-key callback, which ties SetBackKeyCallback
 * to ReleaseBackKey.
 */
#include "battle/hud/BattleHud.h"

#include "app/EscapeButtonObserver.h"
#include "app/IWindowStack.h"
#include "app/ServiceSlot.h"
#include "battle/hud/ActorIcon.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/ConfirmWindows.h"
#include "battle/hud/EnemyCursorController.h"
#include "battle/hud/OptionWindow.h"
#include "battle/hud/WindowManager.h"
#include "engine/SceneObject.h"
#include "ui/CommonDialogue.h"

namespace Battle::Hud {

void BattleHud::SetUpCharacter(Actor& character, int32_t index) {
  // Read once per run, before the first panel needs it.
  IconOffsetDataContainer::Create();
  if (BattleUIManager* manager = BattleUIManager::Instance()) manager->CreateCharacterUI(&character, index);
}

void BattleHud::CreateInterface() {
  BattleUIManager* manager = BattleUIManager::Instance();
  if (!manager) return;
  manager->InitializeUI();
  manager->CreateTurnUI();
}

void BattleHud::CreateEnemyUI(Actor* enemy, int32_t index) {
  if (BattleUIManager* manager = BattleUIManager::Instance()) manager->CreateEnemyUI(enemy, index);
}

void BattleHud::InitializeEnemyDetailUI() {
  if (BattleUIManager* manager = BattleUIManager::Instance()) manager->InitializeEnemyDetailUI();
}

void BattleHud::ClearEnemyUI() {
  if (BattleUIManager* manager = BattleUIManager::Instance()) manager->ClearEnemyUI();
}

void BattleHud::CloseTurnActionPanel() {
  BattleUIManager* manager = BattleUIManager::Instance();
  TurnBattleUI* turn = manager ? manager->turnUI.Get() : nullptr;
  TurnActionUI* banner = turn ? turn->turnAction.Get() : nullptr;
  if (!banner) return;
  banner->GetSceneObject()->SetActive(false);
  // The banner itself is only hidden, while the effects under it are destroyed. The loop runs from
  // the last child down, so a removal cannot shift the index of one still to come: three children
  // go as 2, 1, 0.
  if (engine::Transform* effects = banner->GetTransform()->Find("EffectCanvas"))
    for (int i = effects->ChildCount() - 1; i >= 0; --i) engine::Destroy(effects->GetChild(i)->GetSceneObject());
}

void BattleHud::StartTurn() { BattleUIManager::StartTurnOnInstance(); }

bool BattleHud::IsEnemyCursorEnabled() { return EnemyCursorController::IsEnabled(); }

void BattleHud::SetConfirmSkipAll(bool skip) { ConfirmWindow::SetConfirmSkip(skip); }

void BattleHud::OpenContinuePrompt(int32_t currentCoins, int32_t coinsAfter, std::function<void()> onDecide,
                                   std::function<void()> onCancel) {
  // When no such window is found, neither callback runs.
  auto* window = WindowManager::GetWindow<ContinueConfirmWindow>();
  if (!window) return;
  ContinueConfirmData data;
  data.currentGemCount = currentCoins;
  data.purchaseAfterGemCount = coinsAfter;
  window->Open(data, std::move(onDecide), std::move(onCancel), nullptr, false);
}

void BattleHud::OpenRetirePrompt(bool failure, std::function<void()> onDecide, std::function<void()> onCancel) {
  if (auto* window = WindowManager::GetWindow<RetireConfirmWindow>())
    window->Open(failure, std::move(onDecide), std::move(onCancel), nullptr, false);
}

void BattleHud::CloseBattleWindows(bool immediately) {
  WindowManager* registry = WindowManager::Instance();
  if (!registry) return;
  for (const auto& ref : registry->windows()) {
    Window* window = ref.Get();
    if (!window || !window->isOpen()) continue;
    if (auto* confirm = dynamic_cast<ConfirmWindow*>(window)) {
      confirm->Dismiss(immediately);
    } else if (immediately) {
      window->CloseImmediately();
    } else {
      // The qualified name calls the base close directly, so an override of Close in a derived
      // window does not run here.
      window->BaseSystem::UI::QoWindow::Close();
    }
  }
}

bool BattleHud::CloseBackdropWindow() {
  if (WindowManager* registry = WindowManager::Instance()) {
    const auto& windows = registry->windows();
    // Walks from the end of the registry, and the first open window found takes the key alone.
    // With A, B and C registered and C closed, B takes it and A is not asked. A window without a
    // tap-outside action still returns true, so the key goes no further.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
      Window* window = it->Get();
      if (!window || !window->isOpen()) continue;
      if (const auto& action = window->OnTapOutOfWindow()) action();
      return true;
    }
  }
  // Reached only when no battle window is open; the app's own window stack then gets the key.
  // False tells the caller that nothing took it.
  app::IWindowStack* stack = app::ServiceSlot<app::IWindowStack>::Get();
  if (!stack || !stack->IsWindowExist()) return false;
  stack->CloseTopWindow();
  return true;
}

void BattleHud::CloseRetireConfirmWindow() {
  auto* window = WindowManager::GetWindow<RetireConfirmWindow>();
  if (window && window->isOpen()) window->Close();
}

void BattleHud::CloseOptionWindow() {
  auto* window = WindowManager::GetWindow<OptionWindow>();
  if (window && window->isOpen()) window->Close();
}

void BattleHud::OpenMessage(const std::string& text) {
  Utility::CommonDialogue::Create(Utility::CommonDialogue::Type::OK, text, nullptr);
}

namespace {
// The observer's callback version the battle set; 0 when it holds none.
uint64_t& BattleBackKeyVersion() {
  static uint64_t version = 0;
  return version;
}
}  // namespace

void BattleHud::SetBackKeyCallback(std::function<void()> callback) {
  app::EscapeButtonObserver::SetCallback(std::move(callback));
  // Read after the callback is set, so that the number belongs to this callback and not to the one
  // it replaced.
  BattleBackKeyVersion() = app::EscapeButtonObserver::CallbackVersion();
}

void BattleHud::ReleaseBackKey() {
  uint64_t& version = BattleBackKeyVersion();
  // A differing version means someone else has set a callback since. If the battle stored 5 and
  // the observer now reports 6, the newer callback stays. Zeroing the stored version afterwards
  // makes a second release do nothing.
  if (version != 0 && version == app::EscapeButtonObserver::CallbackVersion()) app::EscapeButtonObserver::SetCallback({});
  version = 0;
}

}  // namespace Battle::Hud
