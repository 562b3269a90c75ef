#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/math/Vector2.h"

// Helpers on scene objects, taking the object first.
namespace Kp::Extensions::SceneObject {

// The names from the top of the hierarchy down to the object, joined with "/" (empty for
// no object).
std::string GetHierarcyPath(const engine::SceneObject* obj);
// The descendant at the slash-separated path of child names (inactive ones included), or null.
engine::SceneObject* FindObject(const engine::SceneObject* obj, std::string_view iChildPath);
// With iInLeafChild: every descendant, depth first in sibling order; an inactive one and
// everything below it only with iIncludeInactive. Without: the direct children, active or not.
std::vector<engine::SceneObject*> GetChildren(const engine::SceneObject* obj, bool iInLeafChild = false,
                                              bool iIncludeInactive = false);
// Destroys every descendant at the end of the frame, active or not; the flag is not consulted.
void RemoveChildren(const engine::SceneObject* obj, bool includeInactive = true);

template <class T>
T* GetSafeComponent(engine::SceneObject* obj) {
  if (T* found = obj->GetComponent<T>()) return found;
  return obj->AddComponent<T>();
}
template <class T>
bool HasComponent(const engine::SceneObject* obj) {
  return obj->GetComponent<T>() != nullptr;
}
template <class T>
void RemoveComponent(const engine::SceneObject* obj) {
  if (T* found = obj->GetComponent<T>()) engine::Destroy(found);
}
template <class T>
void RemoveComponentImmediate(const engine::SceneObject* obj) {
  if (T* found = obj->GetComponent<T>()) engine::DestroyImmediate(found);
}
// The component on the object, else on the nearest parent that has one; null at the top.
template <class T>
T* FindInParents(const engine::SceneObject* obj) {
  for (const engine::SceneObject* at = obj; engine::IsAlive(at); at = at->Parent())
    if (T* found = at->GetComponent<T>()) return found;
  return nullptr;
}

void SetParent(engine::SceneObject* obj, engine::SceneObject* parentObject, bool iWorldPositionStays);
engine::SceneObject* GetParent(const engine::SceneObject* obj);
engine::SceneObject* GetRoot(engine::SceneObject* obj);

// Turns an anchored position of the element into the matching local position; (x, y)
// unchanged for an object without a rect transform.
engine::Vector2 CalcAnchoredPosToLocalPos(const engine::SceneObject* obj, float x, float y);
float CalcAnchoredPosToLocalPosX(const engine::SceneObject* obj, float x);
float CalcAnchoredPosToLocalPosY(const engine::SceneObject* obj, float y);

// Whether the screen point lies on the object's rectangle, bounds included; the object must
// carry a rect transform (false when it does not).
bool IsCollideSceneObject(const engine::SceneObject* obj, const engine::Vector2& iPosition);

}  // namespace Kp::Extensions::SceneObject
