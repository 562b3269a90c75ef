/*
 * Walks, searches and edits the scene-object hierarchy for callers that hold a plain object
 * pointer. Path building and root lookup climb the parent links, listing goes down through the
 * children, and removal works on a list that GetChildren returns. GetHierarcyPath and FindObject
 * test that the object is alive; the other functions dereference it at once, so they need a live
 * object.
 */
#include "ui/library/SceneObjectExtensions.h"

#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Kp::Extensions::SceneObject {

namespace {
void CollectDescendants(const engine::SceneObject* obj, bool includeInactive, std::vector<engine::SceneObject*>& out) {
  for (engine::SceneObject* child : obj->Children()) {
    // Skipping ahead of the recursion drops the subtree as well. The starting object's own flag is
    // not looked at.
    if (!includeInactive && !child->ActiveSelf()) continue;
    out.push_back(child);
    CollectDescendants(child, includeInactive, out);
  }
}
}  // namespace

std::string GetHierarcyPath(const engine::SceneObject* obj) {
  if (!engine::IsAlive(obj)) return std::string();
  std::string path = obj->Name();
  // Each ancestor goes in front: C under B under A grows from "C" to "B/C" to "A/B/C".
  for (const engine::SceneObject* at = obj->Parent(); at; at = at->Parent()) path = at->Name() + "/" + path;
  return path;
}

engine::SceneObject* FindObject(const engine::SceneObject* obj, std::string_view iChildPath) {
  if (!engine::IsAlive(obj)) return nullptr;
  engine::Transform* found = obj->GetTransform()->Find(iChildPath);
  return found ? found->GetSceneObject() : nullptr;
}

std::vector<engine::SceneObject*> GetChildren(const engine::SceneObject* obj, bool iInLeafChild,
                                              bool iIncludeInactive) {
  std::vector<engine::SceneObject*> result;
  if (iInLeafChild) {
    CollectDescendants(obj, iIncludeInactive, result);
  } else {
    for (engine::SceneObject* child : obj->Children()) result.push_back(child);
  }
  return result;
}

// GetChildren returns a separate vector, so the loop does not walk the live child list while
// destroying its entries.
void RemoveChildren(const engine::SceneObject* obj, bool /*includeInactive*/) {
  // Destroying a child takes its own descendants with it.
  for (engine::SceneObject* child : GetChildren(obj, false, true)) engine::Destroy(child);
}

void SetParent(engine::SceneObject* obj, engine::SceneObject* parentObject, bool iWorldPositionStays) {
  obj->GetTransform()->SetParent(parentObject ? parentObject->GetTransform() : nullptr, iWorldPositionStays);
}

engine::SceneObject* GetParent(const engine::SceneObject* obj) { return obj->Parent(); }

// An object without a parent is its own root.
engine::SceneObject* GetRoot(engine::SceneObject* obj) {
  engine::SceneObject* at = obj;
  while (at->Parent()) at = at->Parent();
  return at;
}

engine::Vector2 CalcAnchoredPosToLocalPos(const engine::SceneObject* obj, float x, float y) {
  auto* rect = obj->GetComponent<engine::RectTransform>();
  if (!rect) return {x, y};
  engine::Vector3 local = rect->LocalPosition();
  engine::Vector2 anchored = rect->AnchoredPosition();
  // Adds the element's present gap between local and anchored position: with local x 30 and
  // anchored x 10, an x of 50 gives 70.
  return {x + local.x - anchored.x, y + local.y - anchored.y};
}

float CalcAnchoredPosToLocalPosX(const engine::SceneObject* obj, float x) { return CalcAnchoredPosToLocalPos(obj, x, 0).x; }

float CalcAnchoredPosToLocalPosY(const engine::SceneObject* obj, float y) { return CalcAnchoredPosToLocalPos(obj, 0, y).y; }

bool IsCollideSceneObject(const engine::SceneObject* obj, const engine::Vector2& iPosition) {
  auto* rect = obj->GetComponent<engine::RectTransform>();
  if (!rect) return false;
  engine::Vector2 local;
  // A point that cannot be converted counts as a miss.
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, iPosition, local)) return false;
  engine::Rect r = rect->GetRect();
  return r.XMin() <= local.x && r.YMin() <= local.y && local.x <= r.XMax() && local.y <= r.YMax();
}

}  // namespace Kp::Extensions::SceneObject
