/*
 * Follows the state stream of the window beside it and turns Opening and Closing into attach and
 * detach calls on the backdrop. The attached flag pairs the two, so a repeated state does nothing.
 */
#include "ui/OutOfWindowAttacher.h"

#include "engine/SceneObject.h"
#include "ui/OutOfWindow.h"

namespace BaseSystem::UI {

void OutOfWindowAttacher::Awake() {
  _targetWindow = GetComponent<IOutOfWindowAttachable>();
  if (!_targetWindow) {
    GetSceneObject()->SetActive(false);
    return;
  }
  // The owner is what shows whether the window still lives; Target gives none once it is gone.
  _targetOwner = dynamic_cast<engine::Object*>(_targetWindow);
  if (!_targetOwner) _targetOwner = _targetWindow->gameObject();
}

engine::Routine OutOfWindowAttacher::StartAsync() { return Follow(engine::Ref<OutOfWindowAttacher>(this)); }

// Static and holding a Ref, so that after each wait the routine can see whether the component was
// destroyed, without touching a dead object.
engine::Routine OutOfWindowAttacher::Follow(engine::Ref<OutOfWindowAttacher> self) {
  while (self && self->Target() && !self->Target()->observableState()) co_await engine::WaitForNextFrame{};
  if (!self || !self->Target()) co_return;
  self->Target()
      ->observableState()
      ->Subscribe([attacher = self](const WindowState& state) {
        if (attacher) attacher->OnState(state);
      })
      .AddTo(self.Get());
}

void OutOfWindowAttacher::OnState(WindowState state) {
  IOutOfWindowAttachable* window = Target();
  if (!window) return;
  if (state == WindowState::Opening && !_isAttached) {
    // A refused attach leaves the flag false, so the next Opening tries again.
    _isAttached = OutOfWindow::AttachTo(window, ATTACH_TIME);
  } else if (state == WindowState::Closing && _isAttached) {
    OutOfWindow::DetachFrom(window, DETACH_TIME);
    _isAttached = false;
  }
}

void OutOfWindowAttacher::OnDisable() {
  IOutOfWindowAttachable* window = Target();
  if (!_isAttached || !window || !window->gameObject()->ActiveInHierarchy()) return;
  OutOfWindow::DetachFrom(window, 0);
  _isAttached = false;
}

ENGINE_REGISTER_TYPE(OutOfWindowAttacher);

}  // namespace BaseSystem::UI
