#pragma once
#include <functional>

#include "platform/reactive/Observable.h"
#include "ui/WindowState.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace BaseSystem::UI {

// What the dim backdrop needs of a window.
class IOutOfWindowAttachable {
 public:
  virtual ~IOutOfWindowAttachable() = default;
  virtual engine::SceneObject* gameObject() const = 0;
  virtual engine::Transform* transform() const = 0;
  virtual WindowState state() const = 0;
  // The state sampled once per frame; null until the window has been created.
  virtual const platform::reactive::Observable<WindowState>* observableState() const = 0;
  // Run on a tap outside the window or on the back key.
  virtual const std::function<void()>& OnTapOutOfWindow() const = 0;
  virtual void SetOnTapOutOfWindow(std::function<void()> action) = 0;
};

}  // namespace BaseSystem::UI
