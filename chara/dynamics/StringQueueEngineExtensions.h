#pragma once
// Reading a rig definition item by item from a first-in first-out queue of text items: numbers
// parsed, object names resolved under a character. Removing from an empty queue or an item
// that does not parse fails (nothing); an unknown object name is no failure (a null object).
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "chara/dynamics/SceneObjectUtil.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Corvel::StringQueueExtensions {

using StringQueue = std::deque<std::string>;

class StringQueueEngineExtensions {
 public:
  static std::optional<std::string> Dequeue(StringQueue& queue);
  static std::optional<std::int32_t> DequeueInt(StringQueue& queue);
  static std::optional<float> DequeueFloat(StringQueue& queue);
  // Three items are removed before any is parsed.
  static std::optional<engine::Vector3> DequeueVector3(StringQueue& queue);

  // The first T under the root (active objects, root included) named like the item, case and
  // any "prefix:" ignored.
  template <class T>
  static std::optional<T*> DequeueChildComponent(StringQueue& queue, const engine::SceneObject* rootObject) {
    std::optional<std::string> name = Dequeue(queue);
    if (!name) return std::nullopt;
    return SceneObjectUtil::FindChildComponentByName<T>(rootObject, *name,
                                                        SceneObjectUtil::SearchOptions::IgnoreNamespace);
  }
  static std::optional<engine::Transform*> DequeueChild(StringQueue& queue, const engine::SceneObject* rootObject) {
    return DequeueChildComponent<engine::Transform>(queue, rootObject);
  }
};

}  // namespace Corvel::StringQueueExtensions
