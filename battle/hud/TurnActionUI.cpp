/*
 * Shows who is acting and with what, driven by the turn manager's events. Initialize subscribes to
 * the turn events, each next turn subscribes to that turn's action changes, and SetAction then
 * fills and shows the banner or hides it.
 */
#include "battle/hud/TurnActionUI.h"

#include "battle/flow/BattleManager.h"
#include "battle/turn/TurnAction.h"
#include "battle/turn/TurnManager.h"
#include "engine/SceneObject.h"

namespace Battle::Hud {

namespace {
// Listener keys of the banner: added again, a listener replaces itself.
constexpr uint64_t kNextTurn = 1, kStartTurn = 2, kAction = 3;
}  // namespace

bool TurnActionUI::isShown() { return GetSceneObject()->ActiveSelf(); }

void TurnActionUI::Initialize() {
  engine::Ref<TurnActionUI> self(this);
  if (TurnManager* turns = TurnManager::Instance()) {
    const auto next = TurnEvent::KeyOf(this, kNextTurn);
    // Removing the key before adding it keeps a single listener if Initialize runs again.
    turns->onNextTurn().Remove(next);
    turns->onNextTurn().Add(next, [self](int32_t turn, bool instant) {
      if (self) self->OnNextTurn(turn, instant);
    });
    const auto start = TurnEvent::KeyOf(this, kStartTurn);
    turns->onStartTurn().Remove(start);
    turns->onStartTurn().Add(start, [self](int32_t turn, bool instant) {
      if (self) self->OnStartTurn(turn, instant);
    });
  }
  if (BattleManager* manager = BattleManager::Instance()) {
    // The handler already set is moved into the new one and runs first, so it isn't lost. Each
    // call of Initialize wraps the handler once more.
    manager->onContinue = [previous = std::move(manager->onContinue), self] {
      if (previous) previous();
      if (self) self->Hide();
    };
  }
  Hide();
}

void TurnActionUI::OnNextTurn(int32_t, bool) {
  Hide();
  TurnManager* turns = TurnManager::Instance();
  if (!turns || !turns->current()) return;
  engine::Ref<TurnActionUI> self(this);
  const auto key = TurnActionEvent::KeyOf(this, kAction);
  // The action event belongs to the current turn object, so the subscription has to be made again
  // at each next turn.
  turns->current()->onActionChanged().Remove(key);
  turns->current()->onActionChanged().Add(key, [self](TurnAction* action) {
    if (self) self->SetAction(action);
  });
}

void TurnActionUI::OnStartTurn(int32_t, bool) { Hide(); }

void TurnActionUI::SetAction(TurnAction* action) {
  // An action without a name hides the banner and leaves current_ at the last action shown.
  if (!action || action->name().empty()) return Hide();
  current_ = action;
  if (invokerName) invokerName->SetText(action->ownerName());
  if (skillName) skillName->SetText(action->name());
  GetSceneObject()->SetActive(true);
}

void TurnActionUI::Hide() {
  GetSceneObject()->SetActive(false);
}

ENGINE_REGISTER_TYPE(TurnActionUI);

}  // namespace Battle::Hud
