#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "ui/library/VyGUI.h"

// Helpers on script components, taking the component first.
namespace Kp::Extensions::ScriptComponent {

// A handle bound to the component's object.
VyGUI GetGUI(const engine::Component* component);
// A handle bound to the object at the path below the component's object (unbound when absent).
VyGUI GetGUI(const engine::Component* component, std::string_view iPath);
engine::SceneObject* FindObject(const engine::Component* component, std::string_view iPath);

}  // namespace Kp::Extensions::ScriptComponent
