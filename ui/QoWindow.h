#pragma once
#include <functional>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "platform/reactive/Observable.h"
#include "ui/IOutOfWindowAttachable.h"
#include "ui/IWindow.h"
#include "ui/WindowState.h"

namespace BaseSystem::UI {

// Base of every screen window, panel and dialog. A window runs per-frame work only while it
// animates: it disables itself when an animation ends, and Open or Close enable it again.
// Before its start routine has run, Open and Close only record the state to start in.
class QoWindow : public engine::Behaviour, public IOutOfWindowAttachable, public IWindow {
 public:
  // --- IOutOfWindowAttachable ----------------------------------------------------------------
  engine::SceneObject* gameObject() const override;
  engine::Transform* transform() const override;
  WindowState state() const override { return _state; }
  const platform::reactive::Observable<WindowState>* observableState() const override {
    return _observableState ? &*_observableState : nullptr;
  }
  const std::function<void()>& OnTapOutOfWindow() const override { return _onTapOutOfWindow; }
  void SetOnTapOutOfWindow(std::function<void()> action) override { _onTapOutOfWindow = std::move(action); }

  // --- IWindow -------------------------------------------------------------------------------
  void Open() override;
  void Close() override;

  // Open or Close with the clock at the animation's end, so the next step reaches the end pose.
  void OpenImmediately();
  void CloseImmediately();

  // --- state ---------------------------------------------------------------------------------
  bool isDone() const { return !isAnimating(); }
  bool isAnimating() const { return HasFlags(_state, WindowState::Animating); }
  bool isOpen() const { return HasFlags(_state, WindowState::Open); }
  bool isClose() const { return HasFlags(_state, WindowState::Close); }
  bool isOpened() const { return _state == WindowState::Opened; }
  bool isClosed() const { return _state == WindowState::Closed; }

  // Run when an open or close animation ends, with true when the window was closing.
  const std::function<void(bool)>& onAnimationDone() const { return _onAnimationDone; }
  void SetOnAnimationDone(std::function<void(bool)> callback) { _onAnimationDone = std::move(callback); }

  WindowState initialState() const { return _initialState; }
  void SetInitialState(WindowState state) { _initialState = state; }
  bool inactivateAtDisabled() const { return _inactivateAtDisabled; }
  void SetInactivateAtDisabled(bool v) { _inactivateAtDisabled = v; }
  bool destroyAtDisabled() const { return _destroyAtDisabled; }
  void SetDestroyAtDisabled(bool v) { _destroyAtDisabled = v; }
  float time() const { return _time; }

  // Length of the animation in seconds.
  virtual float animationTime() const = 0;

  static void DescribeFields(auto& f) {
    f.Field("_initialState", &QoWindow::_initialState);
    f.Field("_inactivateAtDisabled", &QoWindow::_inactivateAtDisabled);
    f.Field("_destroyAtDisabled", &QoWindow::_destroyAtDisabled);
  }

 protected:
  // The creation hook: kinds call the base first.
  void Awake() override;
  void OnDisable() override;
  engine::Routine StartAsync() final;
  void Update() override;

  // Runs once at start; the window is enabled again when it ends. Default: one frame.
  virtual engine::Routine OnStart();
  // One animation step; true while the animation continues.
  virtual bool Process() = 0;
  virtual void OnOpen() { _time = 0; }
  virtual void OnClose() { _time = 0; }
  virtual void OnAnimetionStart() {}
  virtual void OnAnimetionEnd() {}

  WindowState _initialState = WindowState::Awake;
  bool _inactivateAtDisabled = false;
  bool _destroyAtDisabled = false;
  float _time = 0;
  bool _started = false;
  WindowState _state = WindowState::Awake;

 private:
  static engine::Routine StartWindow(engine::Ref<QoWindow> self);

  std::optional<platform::reactive::Observable<WindowState>> _observableState;
  std::function<void(bool)> _onAnimationDone;
  std::function<void()> _onTapOutOfWindow;
};

}  // namespace BaseSystem::UI
