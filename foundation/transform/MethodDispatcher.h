#pragma once
#include <functional>

#include "engine/SceneObject.h"

namespace Utility {

class MethodDispatcher {
 public:
  MethodDispatcher() = delete;

  // Calls `action` on `go`, then on each child's object in child order, each node before its
  // children; inactive objects too. An object the action destroys is not walked further.
  static void DispatchMethodRecursive(engine::SceneObject* go, const std::function<void(engine::SceneObject*)>& action);
};

}  // namespace Utility

namespace SceneObjectExtensions {

class MethodDispatcher {
 public:
  MethodDispatcher() = delete;

  static void DispatchMethodRecursive(engine::SceneObject* go, const std::function<void(engine::SceneObject*)>& action) {
    Utility::MethodDispatcher::DispatchMethodRecursive(go, action);
  }
};

}  // namespace SceneObjectExtensions
