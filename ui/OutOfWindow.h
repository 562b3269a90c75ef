#pragma once
#include <vector>

#include "app/IWindowStack.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "ui/IOutOfWindowAttachable.h"

namespace BaseSystem::UI {

// The single dim backdrop of the lobby windows. It sits directly behind the window it holds:
// the held window is moved into its safe area, so it draws above the dim. It fades in when the
// first window attaches, holds each newly attached window, holds the last window of its
// canvas-ordered history again when the held one detaches, and fades out and suspends itself
// when the last one goes. Created from the lobby template "OutOfWindow" on the first attach.
class OutOfWindow : public foundation::ComponentSingleton<OutOfWindow>, public app::IWindowStack {
 public:
  static constexpr const char* TEMPLATE_NAME = "OutOfWindow";

  // Attaches a window, creating the backdrop when there is none; false when the window has no
  // parent (or no backdrop could be made).
  static bool AttachTo(IOutOfWindowAttachable* window, float time);
  static void DetachFrom(IOutOfWindowAttachable* window, float time);

  void Attach(IOutOfWindowAttachable* window, float time, bool isReplace);
  void Detach(IOutOfWindowAttachable* window, float time);

  // --- app::IWindowStack -----------------------------------------------------------------------
  bool IsWindowExist() const override;
  // Closes every attached window, lowest first.
  void CloseAll() override;
  void CloseTopWindow() override { Close(); }

  // Runs the tap-outside action of the held window.
  void Close();
  // A tap on the dim: closes the held window unless it is animating.
  void OnTap();
  // Parentless and inactive until the next attach.
  void Suspend();

  // The held window, if any.
  IOutOfWindowAttachable* heldWindow() const;
  // Attached windows by canvas sorting order, lowest first.
  std::vector<IOutOfWindowAttachable*> attachHistory() const;
  bool isFading() const { return !_isDone; }

  engine::Transform* safeArea() const { return _safeArea.Get(); }
  void SetSafeArea(engine::Transform* area) { _safeArea = area; }
  const engine::Color& defaultColor() const { return _defaultColor; }
  void SetDefaultColor(const engine::Color& color) { _defaultColor = color; }

  static void DescribeFields(auto& f) {
    f.Field("safeArea", &OutOfWindow::_safeArea);
    f.Field("defaultColor", &OutOfWindow::_defaultColor);
  }

 protected:
  void OnInitialize() override;
  void Update() override;

 private:
  struct Entry {
    IOutOfWindowAttachable* window;
    engine::Ref<engine::Object> owner;  // the window's component: a destroyed window drops out
  };
  static int SortingOrderOf(IOutOfWindowAttachable* window);
  bool IsHeld(IOutOfWindowAttachable* window) const;
  // Drops the windows destroyed while attached.
  void Prune();
  std::vector<Entry>::iterator Find(IOutOfWindowAttachable* window);

  engine::Ref<engine::Transform> _safeArea;
  engine::Color _defaultColor = engine::Color(0, 0, 0, 0.5F);
  std::vector<Entry> _attachHistory;
  engine::Ref<engine::Image> _blackBoard;
  engine::Color _color;
  float _animationTime = 0;
  float _time = 0;
  bool _isDone = true;
  bool _isClose = false;
};

}  // namespace BaseSystem::UI
