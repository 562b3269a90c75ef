/*
 * Keeps one shared record of open confirm windows and turns button presses into the stored
 * callbacks. An opening window must first win its count through TakeOpen; deciding, cancelling and
 * dismissing give it back through ReleaseOpen. A generation number ties a window's count to the
 * current record, so a reset voids older claims.
 */
#include "battle/hud/ConfirmWindow.h"

#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Battle::Hud {

namespace {

struct SharedState {
  bool confirmSkip = false;
  int32_t openCount = 0;
  int64_t generation = 0;
};

SharedState& Shared() {
  static SharedState state;
  // Registered once, on the first call. The generation is carried on rather than reset to 0, where
  // a countedIn_ taken earlier could match again.
  static engine::ResetHookRegistration reset([] {
    const int64_t next = state.generation + 1;
    state = SharedState{};
    state.generation = next;
  });
  return state;
}

}  // namespace

bool ConfirmWindow::confirmSkip() { return Shared().confirmSkip; }
void ConfirmWindow::SetConfirmSkip(bool skip) { Shared().confirmSkip = skip; }
bool ConfirmWindow::isOpenConfirmWindow() { return Shared().openCount > 0; }

void ConfirmWindow::ResetStatic() {
  SharedState& state = Shared();
  state.confirmSkip = false;
  state.openCount = 0;
  ++state.generation;
}

bool ConfirmWindow::TakeOpen() {
  SharedState& state = Shared();
  const bool counted = countedIn_ == state.generation;
  // With window A open (openCount 1), a second window is refused unless it is a multiwindow. A
  // itself passes because it is already counted, and the count stays 1.
  if (state.openCount > 0 && !multiwindow && !counted) return false;
  if (!counted) {
    ++state.openCount;
    countedIn_ = state.generation;
  }
  return true;
}

void ConfirmWindow::ReleaseOpen() {
  SharedState& state = Shared();
  // A window counted in generation 0 and closed in generation 1 must not lower the count that
  // newer windows hold.
  if (countedIn_ != state.generation) return;
  countedIn_ = -1;
  if (state.openCount > 0) --state.openCount;
}

void ConfirmWindow::SetExecutable(bool value) {
  // The button is compared too, because Open sets it from readOnly without touching _executable.
  if (value == _executable && (!okButton || okButton->Interactable() == value)) return;
  _executable = value;
  if (okButton) okButton->SetInteractable(value);
}

void ConfirmWindow::Initialize() {
  Window::Initialize();
  engine::Ref<ConfirmWindow> self(this);
  if (okButton) {
    okButton->onAnimationDone().AddListener([self](engine::Object* sender) {
      if (self) self->DecideAction(sender);
    });
    if (!okButtonText) okButtonText = okButton->GetSceneObject()->GetComponentInChildren<engine::Text>(true);
  }
  if (noButton) {
    noButton->onAnimationDone().AddListener([self](engine::Object* sender) {
      if (self) self->CancelButtonAction(sender);
    });
    if (!noButtonText) noButtonText = noButton->GetSceneObject()->GetComponentInChildren<engine::Text>(true);
  }
  if (okButtonText) okButtonText->SetText(QoTextExtentions::ID2Text::ToText("c_yes"));
  if (noButtonText) noButtonText->SetText(QoTextExtentions::ID2Text::ToText("c_no"));
}

// The count is given back before the callbacks run: a callback that opens the next window of
// the flow (the retire window from the continue window, and back) finds the way free, and the
// window it opens keeps the count set.
void ConfirmWindow::DecideAction(engine::Object*) {
  ReleaseOpen();
  // The copy keeps the callable alive if it reopens this window and so replaces decideAction.
  if (Action action = decideAction) action();
  // Called on QoWindow because the Close override here would run the cancel action.
  QoWindow::Close();
}

void ConfirmWindow::CancelButtonAction(engine::Object* sender) {
  if (Action action = cancelButtonAction) action();
  CancelAction(sender);
}

void ConfirmWindow::CancelAction(engine::Object* sender) {
  ReleaseOpen();
  if (Action action = cancelAction) action();
  Window::CancelAction(sender);
}

void ConfirmWindow::Dismiss(bool immediately) {
  ReleaseOpen();
  // Not CloseImmediately: it closes through the overridden Close, which cancels.
  if (isClose()) return;
  QoWindow::Close();
  if (immediately) _time = animationTime();
}

}  // namespace Battle::Hud
