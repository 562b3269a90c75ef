/*
 * Steps from a component to its scene object and forwards to the object helpers; VyGUI ignores the
 * null of a failed path lookup, so that handle stays unbound.
 */
#include "ui/library/ScriptComponentExtensions.h"

#include "ui/library/SceneObjectExtensions.h"

namespace Kp::Extensions::ScriptComponent {

VyGUI GetGUI(const engine::Component* component) { return VyGUI(component->GetSceneObject()); }

VyGUI GetGUI(const engine::Component* component, std::string_view iPath) {
  return VyGUI(FindObject(component, iPath));
}

engine::SceneObject* FindObject(const engine::Component* component, std::string_view iPath) {
  return SceneObject::FindObject(component->GetSceneObject(), iPath);
}

}  // namespace Kp::Extensions::ScriptComponent
