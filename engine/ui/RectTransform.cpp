/*
 * Derives a rect from anchors, pivot, size delta and the parent's rect, and keeps child rects in
 * place when that rect changes. Rects and anchored positions are worked out on each call; only the
 * local position and the four layout fields are stored. Changes to those fields go through
 * ChangeLayout, which saves the old placement, applies the change, restores the anchored position
 * and hands the old rect to ReplaceChildren to walk down the tree.
 */
#include "engine/ui/RectTransform.h"

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
namespace {

bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The size delta is added to the span of the anchors: in a 400-wide parent, anchors 0 and 1 with a
// delta of -20 give 380, and a pivot of 0.5 puts the left edge at -190.
Rect RectFor(const RectTransform& rt, const Vector2& parentSize) {
  Vector2 size = parentSize * (rt.AnchorMax() - rt.AnchorMin()) + rt.SizeDelta();
  return Rect(-rt.Pivot().x * size.x, -rt.Pivot().y * size.y, size.x, size.y);
}

Vector2 AnchorReferenceFor(const RectTransform& rt, const Rect& parentRect) {
  // With anchors 0 and 1 and a pivot of 0.25, the reference lies a quarter of the way across the
  // parent's rect.
  Vector2 anchor = rt.AnchorMin() + Vector2::Scale(rt.AnchorMax() - rt.AnchorMin(), rt.Pivot());
  return parentRect.Position() + parentRect.Size() * anchor;
}

void SetLocalXY(RectTransform& rt, const Vector2& xy) {
  Vector3 p = rt.LocalPosition();
  rt.SetLocalPosition(Vector3(xy.x, xy.y, p.z));
}

}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
  // Made under a template, the rect is part of that template, as a template's children are.
  const bool inTemplate = parent && parent->GetSceneObject()->IsTemplate();
  SceneObject* object = inTemplate ? SceneObject::CreateTemplate(std::move(name), parent->GetSceneObject())
                                   : SceneObject::Create(std::move(name));
  auto* rt = object->AddComponent<RectTransform>();
  // Skipped when creation already attached the object; otherwise passing false makes
  // OnParentChanged keep the anchored position.
  if (parent && rt->Parent() != parent) rt->SetParent(parent, false);
  return rt;
}

Rect RectTransform::ParentRect(const Transform* parent) {
  // A null parent fails the cast too, so at the root the size is the size delta alone.
  if (auto* rt = dynamic_cast<const RectTransform*>(parent)) return rt->GetRect();
  return Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const { return AnchorReferenceFor(*this, parentRect); }

Rect RectTransform::GetRect() const { return RectFor(*this, ParentRect(Parent()).Size()); }

Rect RectTransform::RectForParentSize(const Vector2& parentSize) const { return RectFor(*this, parentSize); }

Vector2 RectTransform::AnchoredPosition() const {
  return Vector2(LocalPosition()) - AnchorReference(ParentRect(Parent()));
}

void RectTransform::SetAnchoredPosition(const Vector2& v) { SetLocalXY(*this, AnchorReference(ParentRect(Parent())) + v); }

Vector3 RectTransform::AnchoredPosition3D() const {
  Vector2 ap = AnchoredPosition();
  return Vector3(ap.x, ap.y, LocalPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
  Vector2 ref = AnchorReference(ParentRect(Parent()));
  SetLocalPosition(Vector3(ref.x + v.x, ref.y + v.y, v.z));
}

// Re-places the child rects of `rt` after its rect changed from `oldRect` to the current one,
// keeping their anchored positions; notifies every rect whose size changed, parents first.
static void ReplaceChildren(RectTransform& rt, const Rect& oldRect, void (*notify)(RectTransform&)) {
  Rect newRect = rt.GetRect();
  // Child placement depends on this rect alone, so an unchanged rect ends the walk here.
  if (SameRect(oldRect, newRect)) return;
  // A new pivot shifts the rect without resizing it: no notice is due, but the children still have
  // to be re-placed.
  if (oldRect.width != newRect.width || oldRect.height != newRect.height) notify(rt);
  SceneObject* object = rt.GetSceneObject();
  for (size_t i = 0; i < object->Children().size(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(object->Children()[i]->GetTransform());
    if (!child) continue;
    // The child's old rect and anchored position are taken against oldRect before the child moves.
    // If a parent spanning -50 to 50 grows to -100 to 100, a child anchored to its right edge at
    // 40 has an anchored position of -10 and lands at 90.
    Rect childOld = RectFor(*child, oldRect.Size());
    Vector2 ap = Vector2(child->LocalPosition()) - AnchorReferenceFor(*child, oldRect);
    SetLocalXY(*child, AnchorReferenceFor(*child, newRect) + ap);
    ReplaceChildren(*child, childOld, notify);
  }
}

template <class Change>
void RectTransform::ChangeLayout(Change&& change) {
  // All three values must be read before change() runs, since the anchor reference and the rect
  // depend on the fields it alters. The parent's rect is not affected, so it serves both before
  // and after.
  Rect parentRect = ParentRect(Parent());
  Vector2 ap = Vector2(LocalPosition()) - AnchorReference(parentRect);
  Rect oldRect = GetRect();
  change();
  SetLocalXY(*this, AnchorReference(parentRect) + ap);
  ReplaceChildren(*this, oldRect, [](RectTransform& rt) { rt.NotifyDimensionsChanged(); });
}

void RectTransform::SetAnchorMin(const Vector2& v) {
  ChangeLayout([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(const Vector2& v) {
  ChangeLayout([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(const Vector2& v) {
  ChangeLayout([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(const Vector2& v) {
  ChangeLayout([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(const Vector2& v) {
  Vector2 offset = v - OffsetMin();
  // The upper-right corner stays put. With size 100, pivot 0.5 and anchored position 0, moving the
  // lower offset from -50 to -30 gives size 80 and position 10, so the upper offset is still 50.
  Vector2 ap = AnchoredPosition() + Vector2::Scale(offset, Vector2::one - pivot_);
  SetSizeDelta(sizeDelta_ - offset);
  // SetSizeDelta holds the old anchored position, so the new one is applied after it.
  SetAnchoredPosition(ap);
}

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
  Vector2 offset = v - OffsetMax();
  // Mirrors SetOffsetMin: here the lower-left corner stays, so the position moves by the pivot's
  // share of the growth.
  Vector2 ap = AnchoredPosition() + Vector2::Scale(offset, pivot_);
  SetSizeDelta(sizeDelta_ + offset);
  SetAnchoredPosition(ap);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 parentSize = ParentRect(Parent()).Size();
  Vector2 delta = sizeDelta_;
  // Solves the size formula for the delta: for 300 in a 400-wide parent with anchors 0 and 1, it
  // is -100.
  delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchorValue = end ? 1.0F : 0.0F;
  Vector2 ap = AnchoredPosition();
  // The pivot's distance from the chosen edge. For the right edge with inset 10, size 100 and
  // pivot 0.5 it is -60, which leaves the rect's right side 10 inside the parent.
  ap[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  // One ChangeLayout call for all three fields walks the children once, with no half-changed rect
  // in between.
  ChangeLayout([&] {
    anchorMin_[axis] = anchorValue;
    anchorMax_[axis] = anchorValue;
    sizeDelta_[axis] = size;
  });
  SetAnchoredPosition(ap);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = GetRect();
  return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
          Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  Matrix4x4 m = LocalToWorldMatrix();
  for (auto& c : corners) c = m.MultiplyPoint3x4(c);
  return corners;
}

void RectTransform::OnParentChanged(Transform* oldParent, bool worldPositionStays) {
  Rect oldParentRect = ParentRect(oldParent);
  Rect oldRect = RectFor(*this, oldParentRect.Size());
  if (!worldPositionStays) {
    // Parent() is already the new parent here, while the local position still counts from the old
    // one, so the anchored position is read against the old parent's rect and then set against the
    // new.
    Vector2 ap = Vector2(LocalPosition()) - AnchorReference(oldParentRect);
    SetAnchoredPosition(ap);
  }
  ReplaceChildren(*this, oldRect, [](RectTransform& rt) { rt.NotifyDimensionsChanged(); });
}

void RectTransform::NotifyDimensionsChanged() {
  SceneObject* object = GetSceneObject();
  for (UIBehaviour* b : object->GetComponents<UIBehaviour>()) b->OnRectTransformDimensionsChange();
  dimensionsChanged_.Invoke();
}

ENGINE_REGISTER_TYPE(RectTransform);

}  // namespace engine
