/*
 * Keeps the shared list of enabled canvases and fits root screen-space canvases to the screen. A
 * canvas joins the list when enabled and leaves it when disabled; its rect is refreshed on
 * enabling, on a change of mode or scale factor, and on a forced update. Parent and root are
 * searched for on each call rather than stored, so they follow changes in the hierarchy.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>>& EnabledList() {
  static std::vector<Ref<Canvas>> list;
  // Also static, so the hook that empties the list is registered once, on first use.
  static ResetHookRegistration reset([] { list.clear(); });
  return list;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  if (IsActiveAndEnabled()) UpdateRootRect();
}

void Canvas::SetScaleFactor(float factor) {
  scaleFactor_ = factor;
  if (IsActiveAndEnabled()) UpdateRootRect();
}

int Canvas::RenderSortingOrder() const {
  // Recursion stops at the first overriding canvas or at the root: a nested canvas of order 5
  // without override, under a root of order 2, sorts as 2.
  if (overrideSorting_) return sortingOrder_;
  Canvas* parent = ParentCanvas();
  return parent ? parent->RenderSortingOrder() : sortingOrder_;
}

Canvas* Canvas::ParentCanvas() const {
  for (SceneObject* o = GetSceneObject()->Parent(); o; o = o->Parent())
    for (Canvas* c : o->GetComponents<Canvas>())
      if (c->IsActiveAndEnabled()) return c;
  return nullptr;
}

Canvas* Canvas::RootCanvas() const {
  const Canvas* c = this;
  while (Canvas* parent = c->ParentCanvas()) c = parent;
  return const_cast<Canvas*>(c);
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

void Canvas::Awake() {
  if (!GetRectTransform()) GetSceneObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  auto& list = EnabledList();
  std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
  list.emplace_back(this);
  UpdateRootRect();
}

void Canvas::OnDisable() {
  std::erase_if(EnabledList(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

void Canvas::UpdateRootRect() {
  if (renderMode_ == RenderMode::WorldSpace || !IsRootCanvas()) return;
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  // A zero or negative factor counts as 1, which keeps the divisions below valid.
  float s = scaleFactor_ > 0 ? scaleFactor_ : 1;
  float w = static_cast<float>(Screen::Width());
  float h = static_cast<float>(Screen::Height());
  if (rt->AnchorMin() != Vector2::zero) rt->SetAnchorMin(Vector2::zero);
  if (rt->AnchorMax() != Vector2::zero) rt->SetAnchorMax(Vector2::zero);
  if (rt->Pivot() != Vector2(0.5F, 0.5F)) rt->SetPivot(Vector2(0.5F, 0.5F));
  // On a 1920 x 1080 screen with factor 2 the size is 960 x 540, scaled by 2 and centred at (960,
  // 540).
  Vector2 size(w / s, h / s);
  const Vector2& current = rt->SizeDelta();
  if (current.x != size.x || current.y != size.y) rt->SetSizeDelta(size);
  rt->SetLocalScale(Vector3(s, s, s));
  rt->SetRotation(Quaternion::identity);
  rt->SetPosition(Vector3(w / 2, h / 2, 0));
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : EnabledCanvases()) c->UpdateRootRect();
}

// Builds a separate list, so a caller's loop is not disturbed when canvases are enabled or
// disabled during it.
std::vector<Canvas*> Canvas::EnabledCanvases() {
  std::vector<Canvas*> found;
  for (const auto& c : EnabledList())
    if (c && c->IsActiveAndEnabled()) found.push_back(c.Get());
  return found;
}

ENGINE_REGISTER_TYPE(Canvas);

}  // namespace engine
