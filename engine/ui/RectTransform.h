#pragma once
#include <array>
#include <string>

#include "engine/Event.h"
#include "engine/Transform.h"
#include "engine/math/MathJson.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The transform of a UI element: a rectangle placed in its parent's rectangle by anchors
// (fractions of the parent's size), a pivot (fraction of its own size) and a size delta.
//
// The local position stays the one truth: the anchored position is the local position seen
// from the anchor reference point (the anchors interpolated by the pivot inside the parent's
// rect), so moving the transform moves the rect. Changing anchors, pivot or size keeps the
// anchored position of this rect and of every child rect, as does a parent change that does
// not keep the world pose. Without a rect parent, the parent's rect is empty at the origin.
//
// An object gets one with AddComponent<RectTransform>(), which replaces its plain transform.
// In templates, "position" is the local position.
class RectTransform : public Transform {
 public:
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;

  // A new UI object under `parent` (null: at the root of the active scene); under a template
  // object it is a template object too, part of that template.
  static RectTransform* Create(std::string name, Transform* parent = nullptr);

  // --- placement ----------------------------------------------------------------------------
  const Vector2& AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& v);
  const Vector2& AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& v);
  const Vector2& Pivot() const { return pivot_; }
  void SetPivot(const Vector2& v);
  const Vector2& SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& v);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vector2& v);
  Vector3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(const Vector3& v);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 OffsetMin() const;
  void SetOffsetMin(const Vector2& v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(const Vector2& v);

  // The rect in local space, relative to the pivot; anchors that stretch take the parent's size.
  Rect GetRect() const;
  // The rect this transform would have inside a parent rect of that size.
  Rect RectForParentSize(const Vector2& parentSize) const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // Raised after the rect changed size (also through the parent); UI behaviours on the object
  // get OnRectTransformDimensionsChange first.
  Event<>& DimensionsChanged() { return dimensionsChanged_; }

  void OnParentChanged(Transform* oldParent, bool worldPositionStays) override;

  static void DescribeFields(auto& f) {
    f.Field("anchorMin", &RectTransform::anchorMin_);
    f.Field("anchorMax", &RectTransform::anchorMax_);
    f.Field("pivot", &RectTransform::pivot_);
    f.Field("sizeDelta", &RectTransform::sizeDelta_);
  }

 private:
  // The rect of a parent transform, empty when it is not a rect.
  static Rect ParentRect(const Transform* parent);
  Vector2 AnchorReference(const Rect& parentRect) const;
  // Applies a change of anchors, pivot or size: keeps the anchored positions of this rect and
  // of the child rects below it, and notifies every rect whose size changed.
  template <class Change>
  void ChangeLayout(Change&& change);
  void NotifyDimensionsChanged();

  Vector2 anchorMin_{0.5F, 0.5F};
  Vector2 anchorMax_{0.5F, 0.5F};
  Vector2 pivot_{0.5F, 0.5F};
  Vector2 sizeDelta_{100.0F, 100.0F};
  Event<> dimensionsChanged_;
};

}  // namespace engine
