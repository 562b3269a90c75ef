#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace BaseSystem::UI {

// A settings template whose children, each named after a tag, carry the components that
// user-interface objects of that tag should look like. Applying it to an object copies those
// components' fields onto the object's own, adding the missing ones and removing the
// user-interface components the entry lacks. A text widget keeps its own text. No screen uses
// it.
class UICommonSettings : public engine::Behaviour {
 public:
  // Instantiates the settings template and initializes from the copy, which is returned.
  static engine::SceneObject* Initialize(const engine::SceneObject* original);
  static void InitializeDirect(engine::SceneObject* settingsObject);
  static bool IsInitialized();
  // ApplySettings on the target and on each of its direct children.
  static void ApplySettingsRecursive(engine::SceneObject* target);
  static void ApplySettings(engine::SceneObject* target);
  static void Apply(engine::SceneObject* target, const engine::Component* original);
  // Collects every descendant (a child's own children before the child) by name; false when a
  // name repeats, which stops the collection.
  static bool CollectSetteings(const engine::SceneObject* object);

  static void DescribeFields(auto&) {}
};

}  // namespace BaseSystem::UI
