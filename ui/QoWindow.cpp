/*
 * Drives a window through opening and closing. Open and Close set the state and call the hooks,
 * Update runs Process until it returns false, and the component is then disabled. That disable
 * reaches OnDisable, which puts a closing window's object away if asked. Before StartWindow sets
 * _started, requests are only noted, and StartWindow then carries them out.
 */
#include "ui/QoWindow.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace BaseSystem::UI {

engine::SceneObject* QoWindow::gameObject() const { return GetSceneObject(); }
engine::Transform* QoWindow::transform() const { return GetSceneObject()->GetTransform(); }

void QoWindow::Awake() {
  _observableState = platform::reactive::ObserveEveryValueChanged(this, [this] { return _state; });
}

engine::Routine QoWindow::StartAsync() { return StartWindow(engine::Ref<QoWindow>(this)); }

engine::Routine QoWindow::StartWindow(engine::Ref<QoWindow> self) {
  // Not started yet, so this disable leaves the object alone.
  self->SetEnabled(false);
  // Set before the switch, so that Open and Close below take their full path instead of recording
  // the request again.
  self->_started = true;
  switch (self->_initialState) {
    case WindowState::Opening: self->Open(); break;
    case WindowState::Closing: self->Close(); break;
    default: self->_state = self->_initialState; break;
  }
  co_await self->OnStart();
  if (self) self->SetEnabled(true);
}

engine::Routine QoWindow::OnStart() { co_await engine::WaitForNextFrame{}; }

void QoWindow::Open() {
  engine::SceneObject* object = GetSceneObject();
  if (!object->ActiveSelf()) object->SetActive(true);
  if (!_started) {
    _initialState = WindowState::Opening;
    SetEnabled(true);
    return;
  }
  if (isOpen()) return;
  _state = WindowState::Opening;
  SetEnabled(true);
  OnOpen();
  OnAnimetionStart();
}

void QoWindow::Close() {
  if (isClose()) return;
  if (!_started) {
    _initialState = WindowState::Closing;
    return;
  }
  engine::SceneObject* object = GetSceneObject();
  if (!object->ActiveSelf()) object->SetActive(true);
  _state = WindowState::Closing;
  SetEnabled(true);
  OnClose();
  OnAnimetionStart();
}

void QoWindow::OpenImmediately() {
  if (isOpen()) return;
  Open();
  // Set after Open, since the default OnOpen puts the clock back to 0.
  _time = animationTime();
}

void QoWindow::CloseImmediately() {
  if (isClose()) return;
  Close();
  _time = animationTime();
}

void QoWindow::Update() {
  if (!isAnimating()) return;
  if (!_onTapOutOfWindow) {
    // Installed only when no handler is set, so a handler given earlier is kept. The Ref makes a
    // tap after the window is destroyed do nothing.
    _onTapOutOfWindow = [self = engine::Ref<QoWindow>(this)] {
      if (self) self->Close();
    };
  }
  bool running = Process();
  if (!running) {
    if (_onAnimationDone) {
      const WindowState ended = _state;
      engine::Ref<QoWindow> self(this);
      // A copy, because the callback may replace _onAnimationDone while it runs.
      auto callback = _onAnimationDone;
      callback(isClose());
      // The callback may destroy the window, or open or close it again: a new animation then
      // runs and this one's end steps no longer apply.
      if (!self || _state != ended) return;
    }
    OnAnimetionEnd();
    // Cleared before the disable below, while OnAnimetionEnd above still sees the window as
    // animating.
    _state &= ~WindowState::Animating;
  }
  SetEnabled(running);
}

void QoWindow::OnDisable() {
  // An open window that gets disabled is neither deactivated nor destroyed.
  if (!_started || !isClose()) return;
  engine::SceneObject* object = GetSceneObject();
  if (_inactivateAtDisabled) object->SetActive(false);
  if (_destroyAtDisabled) engine::Destroy(object);
}

}  // namespace BaseSystem::UI
