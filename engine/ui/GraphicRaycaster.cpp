/*
 * Finds which UI graphics lie under a screen point and lists them topmost first. RaycastAll brings
 * the canvases up to date, puts the root canvases in hierarchy order and walks each one's tree
 * with Visit, which composes matrices and rect sizes on the way down. One Walk is shared by the
 * whole recursion and carries the point, the running draw depth and the result list. Sorting
 * happens once, after the last tree, and the per-instance Raycast filters that combined list.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// State shared by one RaycastAll: the point and list stay fixed, renderOrder changes per root
// canvas, and depth restarts at 0 for each root and counts up through its tree.
struct Walk {
  Vector2 point;
  int renderOrder = 0;
  int depth = 0;
  std::vector<RaycastResult>* results = nullptr;
};

// The point where the screen ray through `point` meets the rect's plane, in local space.
bool LocalPointOnPlane(const Matrix4x4& localToWorld, const Vector2& point, Vector3& local) {
  // The ray runs along z from (x, y, 0), and solving for local z = 0 gives the hit: with origin.z
  // 4 and direction.z -2, t is 2 and 4 + 2 * -2 = 0.
  Matrix4x4 worldToLocal = localToWorld.Inverse();
  Vector3 origin = worldToLocal.MultiplyPoint3x4(Vector3(point.x, point.y, 0));
  Vector3 direction = worldToLocal.MultiplyVector(Vector3(0, 0, 1));
  // A rect seen edge-on is parallel to the ray, so there is no single meeting point and the
  // division below must not run.
  if (std::fabs(direction.z) < 1e-6F) return false;
  float t = -origin.z / direction.z;
  local = origin + direction * t;
  return true;
}

// What a component type is, as far as the walk cares; found once per type, since a dynamic
// cast per component and node dominates a raycast otherwise.
enum Kind : uint8_t { kOther = 0, kCanvas = 1, kGraphic = 2, kRect = 3 };

// Stores the answer under the TypeInfo pointer, so a later component with the same TypeInfo skips
// the casts. The walk relies on this kind for its static_casts, so a kind must stay true for every
// object of the type.
uint8_t KindOf(const Component& c) {
  static std::vector<std::pair<const TypeInfo*, uint8_t>> cache;
  const TypeInfo* type = &c.Type();
  for (const auto& [t, k] : cache)
    if (t == type) return k;
  uint8_t kind = dynamic_cast<const Canvas*>(&c)          ? kCanvas
                 : dynamic_cast<const Graphic*>(&c)       ? kGraphic
                 : dynamic_cast<const RectTransform*>(&c) ? kRect
                                                          : kOther;
  cache.emplace_back(type, kind);
  return kind;
}

// A cheap first test: the point lies within the screen box around the rect's corners.
bool InScreenBox(const Matrix4x4& localToWorld, const Rect& rect, const Vector2& point) {
  // World x and y are compared directly with the screen point. All four corners are needed because
  // rotation can make any of them the extreme one.
  const Vector3 corners[4] = {Vector3(rect.XMin(), rect.YMin(), 0), Vector3(rect.XMin(), rect.YMax(), 0),
                              Vector3(rect.XMax(), rect.YMax(), 0), Vector3(rect.XMax(), rect.YMin(), 0)};
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int i = 0; i < 4; ++i) {
    Vector3 w = localToWorld.MultiplyPoint3x4(corners[i]);
    if (i == 0 || w.x < minX) minX = w.x;
    if (i == 0 || w.x > maxX) maxX = w.x;
    if (i == 0 || w.y < minY) minY = w.y;
    if (i == 0 || w.y > maxY) maxY = w.y;
  }
  const float slack = 0.001F;
  return point.x >= minX - slack && point.x <= maxX + slack && point.y >= minY - slack && point.y <= maxY + slack;
}

// The first enabled raycaster on the object itself, or null, which makes the graphics of that
// canvas unhittable.
GraphicRaycaster* RaycasterOf(const SceneObject& object) {
  for (GraphicRaycaster* r : object.GetComponents<GraphicRaycaster>())
    if (r->IsActiveAndEnabled()) return r;
  return nullptr;
}

// Handles the node's own graphics before its children, so children get higher depths than their
// parent and later siblings higher than earlier ones. Raycaster and sorting order are passed by
// value, so a nested canvas changes them for its own subtree and not for its siblings.
void Visit(SceneObject& node, const Matrix4x4& parentToWorld, const Vector2& parentSize, GraphicRaycaster* raycaster,
           int sortingOrder, bool isRoot, Walk& walk) {
  if (!node.ActiveInHierarchy()) return;
  Transform* t = node.GetTransform();
  Matrix4x4 localToWorld = parentToWorld * Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
  auto* rt = KindOf(*t) == kRect ? static_cast<RectTransform*>(t) : nullptr;
  Rect rect = rt ? rt->RectForParentSize(parentSize) : Rect();

  const auto& components = node.Components();
  // The root's raycaster and sorting order were already chosen by RaycastAll.
  if (!isRoot) {
    for (const auto& c : components)
      if (KindOf(*c) == kCanvas) {
        auto* canvas = static_cast<Canvas*>(c);
        // A disabled nested canvas is passed over, and its graphics stay with the canvas above.
        if (!canvas->IsAlive() || !canvas->IsActiveAndEnabled()) continue;
        // This may become null, which cuts the subtree off from the outer canvas's raycaster.
        raycaster = RaycasterOf(node);
        if (canvas->OverrideSorting()) sortingOrder = canvas->SortingOrder();
        break;
      }
  }
  for (const auto& c : components) {
    if (KindOf(*c) != kGraphic) continue;
    auto* graphic = static_cast<Graphic*>(c);
    if (!graphic->IsAlive() || !graphic->IsActiveAndEnabled()) continue;
    // Counted before the hit tests, so depth is a place in draw order and not a hit count: if the
    // second of three graphics is no raycast target, the others still get 0 and 2.
    int depth = walk.depth++;
    if (!raycaster || !graphic->RaycastTarget() || !rt) continue;
    // The rect's forward axis must point along positive z; a half turn about y makes it -1 and the
    // graphic is skipped.
    if (raycaster->IgnoreReversedGraphics() && localToWorld.MultiplyVector(Vector3(0, 0, 1)).z <= 0) continue;
    if (!InScreenBox(localToWorld, rect, walk.point)) continue;
    Vector3 local;
    // The box is only a coarse test: a square turned by 45 degrees leaves the corners of its box
    // empty, and this exact test rejects them.
    if (!LocalPointOnPlane(localToWorld, walk.point, local) || !rect.Contains(Vector2(local.x, local.y))) continue;
    if (!graphic->Raycast(walk.point)) continue;
    RaycastResult hit;
    hit.gameObject = &node;
    hit.module = raycaster;
    hit.depth = depth;
    hit.sortingOrder = sortingOrder;
    hit.renderOrder = walk.renderOrder;
    hit.worldPosition = localToWorld.MultiplyPoint3x4(local);
    hit.worldNormal = Vector3(0, 0, -1);
    hit.screenPosition = walk.point;
    walk.results->push_back(std::move(hit));
  }
  Vector2 size = rect.Size();
  for (size_t i = 0; i < node.Children().size(); ++i)
    Visit(*node.Children()[i], localToWorld, size, raycaster, sortingOrder, false, walk);
}

// Position of an object in the loaded hierarchy: its root's place among all roots, then the
// sibling indices down to it.
std::vector<int> HierarchyKey(const SceneObject& object, const std::vector<SceneObject*>& roots) {
  // Collected from the object upwards, then reversed: grandchild 3 of child 0 under root 2 gives
  // {2, 0, 3}. Keys compare element by element, so an ancestor sorts before its descendants.
  std::vector<int> key;
  const SceneObject* o = &object;
  for (; o->Parent(); o = o->Parent()) key.push_back(o->GetTransform()->GetSiblingIndex());
  // A root that is not in the list gets roots.size() and so sorts after those that are.
  auto it = std::find(roots.begin(), roots.end(), o);
  key.push_back(static_cast<int>(it - roots.begin()));
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

void GraphicRaycaster::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
  results.clear();
  Canvas::ForceUpdateCanvases();
  std::vector<Canvas*> rootCanvases;
  for (Canvas* c : Canvas::EnabledCanvases())
    if (c->IsRootCanvas() && !c->GetSceneObject()->IsTemplate()) rootCanvases.push_back(c);
  // A lone canvas needs no order, which saves building the keys.
  if (rootCanvases.size() > 1) {
    std::vector<SceneObject*> roots = detail::LoadedRootObjects();
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* c : rootCanvases) keyed.emplace_back(HierarchyKey(*c->GetSceneObject(), roots), c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) rootCanvases[i] = keyed[i].second;
  }
  Walk walk;
  walk.point = screenPoint;
  walk.results = &results;
  for (size_t i = 0; i < rootCanvases.size(); ++i) {
    Canvas* canvas = rootCanvases[i];
    SceneObject* node = canvas->GetSceneObject();
    Transform* parent = node->GetTransform()->Parent();
    // Visit multiplies in the node's own local transform, so the walk has to start from the
    // parent's matrix.
    Matrix4x4 parentToWorld = parent ? parent->LocalToWorldMatrix() : Matrix4x4::identity;
    Vector2 parentSize;
    if (auto* prt = dynamic_cast<RectTransform*>(parent)) parentSize = prt->GetRect().Size();
    walk.renderOrder = static_cast<int>(i);
    walk.depth = 0;
    Visit(*node, parentToWorld, parentSize, RaycasterOf(*node), canvas->SortingOrder(), true, walk);
  }
  std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
    // All three keys sort descending: a hit with sorting order 5 precedes one with 0 whatever
    // their depths. Depths of different roots overlap, so renderOrder must be compared before
    // them.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
    return a.depth > b.depth;
  });
  for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<float>(i);
}

// Walks every canvas and keeps the hits whose module is this raycaster. Each kept hit retains its
// index from the combined list, so the indices may have gaps, such as 0 and 3.
void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  std::vector<RaycastResult> all;
  RaycastAll(eventData.Position(), all);
  results.clear();
  for (auto& r : all)
    if (r.module.Get() == this) results.push_back(r);
}

Camera* GraphicRaycaster::EventCamera() const {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas) return nullptr;
  Canvas* root = canvas->RootCanvas();
  // The root's render mode decides, so a nested canvas follows its root here.
  if (root->GetRenderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
  return root->WorldCamera();
}

ENGINE_REGISTER_TYPE(GraphicRaycaster);

}  // namespace engine
