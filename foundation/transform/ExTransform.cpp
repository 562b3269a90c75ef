/*
 * Edits a transform's local position one axis at a time, destroys its children, or searches its
 * subtree by name.
 */
#include "foundation/transform/ExTransform.h"

#include "engine/SceneObject.h"

namespace BaseSystem::EngineExtensions {

void ExTransform::DestroyChildren(engine::Transform* e) {
  if (!engine::IsAlive(e)) return;
  // Destruction waits for the end of the frame, so the child count and indices hold still while
  // this loop runs.
  for (int i = 0; i < e->ChildCount(); ++i) engine::Destroy(e->GetChild(i)->GetSceneObject());
}

void ExTransform::SetX(engine::Transform* e, float x) {
  engine::Vector3 p = e->LocalPosition();
  p.x = x;
  e->SetLocalPosition(p);
}

void ExTransform::SetY(engine::Transform* e, float y) {
  engine::Vector3 p = e->LocalPosition();
  p.y = y;
  e->SetLocalPosition(p);
}

engine::Transform* ExTransform::FindFirstRecursive(engine::Transform* e, const char* targetNodeName) {
  // Building a string_view from a null pointer is undefined, so null is answered here, before the
  // overload that does the search.
  if (!targetNodeName) return nullptr;
  return FindFirstRecursive(e, std::string_view(targetNodeName));
}

engine::Transform* ExTransform::FindFirstRecursive(engine::Transform* e, std::string_view targetNodeName) {
  if (!engine::IsAlive(e)) return nullptr;
  if (e->GetSceneObject()->Name() == targetNodeName) return e;
  for (int i = 0; i < e->ChildCount(); ++i)
    if (engine::Transform* found = FindFirstRecursive(e->GetChild(i), targetNodeName)) return found;
  return nullptr;
}

}  // namespace BaseSystem::EngineExtensions
