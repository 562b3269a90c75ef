/*
 * Measures and places rects for vertical stacking and for fitting a rect to its content.
 * PreferredLayoutSize and the group's preferred sizes call each other down the hierarchy, so a
 * nested group is measured from its own children before anything is moved. The two SetLayout
 * methods then write the results to the rects.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<RectTransform*> LaidOutChildren(const Transform* parent) {
  std::vector<RectTransform*> children;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(parent->GetChild(i));
    // ActiveSelf ignores the parents' state, so a group under an inactive parent still measures
    // its children.
    if (!child || !child->GetSceneObject()->ActiveSelf()) continue;
    const auto* element = child->GetSceneObject()->GetComponent<LayoutElement>();
    // A disabled element loses its say, and the child is laid out as usual.
    if (element && element->Enabled() && element->IgnoreLayout()) continue;
    children.push_back(child);
  }
  return children;
}

const VerticalLayoutGroup* GroupOf(const RectTransform& rect) {
  const auto* group = rect.GetSceneObject()->GetComponent<VerticalLayoutGroup>();
  return group && group->Enabled() ? group : nullptr;
}

}  // namespace

Vector2 PreferredLayoutSize(const RectTransform& rect) {
  // Later sources override earlier ones, per axis for the element: a group of 120x80 with an
  // element width of 200 and height of -1 gives 200x80.
  Vector2 size = Vector2(rect.GetRect().width, rect.GetRect().height);
  if (const VerticalLayoutGroup* group = GroupOf(rect)) size = Vector2(group->PreferredWidth(), group->PreferredHeight());
  if (const auto* element = rect.GetSceneObject()->GetComponent<LayoutElement>(); element && element->Enabled()) {
    if (element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
    if (element->PreferredHeight() >= 0) size.y = element->PreferredHeight();
  }
  return size;
}

float VerticalLayoutGroup::PreferredHeight() const {
  const auto children = LaidOutChildren(GetTransform());
  // Padding 5 and 5, children 20 and 30 and spacing 4 give 64; without children only the padding
  // remains.
  float height = padding_.top + padding_.bottom;
  for (size_t i = 0; i < children.size(); ++i) {
    height += PreferredLayoutSize(*children[i]).y;
    if (i > 0) height += spacing_;
  }
  return height;
}

float VerticalLayoutGroup::PreferredWidth() const {
  float widest = 0;
  for (RectTransform* child : LaidOutChildren(GetTransform())) {
    const float w = PreferredLayoutSize(*child).x;
    if (w > widest) widest = w;
  }
  return padding_.left + padding_.right + widest;
}

void VerticalLayoutGroup::SetLayout() {
  auto* self = dynamic_cast<RectTransform*>(GetTransform());
  if (!self) return;
  const float innerWidth = self->GetRect().width - padding_.left - padding_.right;
  float y = padding_.top;
  for (RectTransform* child : LaidOutChildren(self)) {
    const Vector2 preferred = PreferredLayoutSize(*child);
    // Joined anchors make the size delta read below the child's actual size.
    child->SetAnchorMin(Vector2(0, 1));
    child->SetAnchorMax(Vector2(0, 1));
    Vector2 size = child->SizeDelta();
    if (childControlWidth_) size.x = innerWidth;
    if (childControlHeight_) size.y = preferred.y;
    if (size != child->SizeDelta()) child->SetSizeDelta(size);
    const Vector2 pivot = child->Pivot();
    // y grows downwards while anchored positions grow upwards, hence the minus. With y 10, height
    // 20 and pivot 0.5 the pivot lands at -20, so the top edge is at -10.
    child->SetAnchoredPosition(Vector2(padding_.left + pivot.x * size.x, -(y + (1 - pivot.y) * size.y)));
    y += size.y + spacing_;
  }
}

void ContentSizeFitter::SetLayout() {
  auto* self = dynamic_cast<RectTransform*>(GetTransform());
  if (!self) return;
  // Measured once before either axis is written, so resizing the width cannot alter the height
  // used below. With no group or element this is the present size and nothing changes.
  const Vector2 preferred = PreferredLayoutSize(*self);
  if (horizontalFit_ == FitMode::PreferredSize && self->GetRect().width != preferred.x)
    self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (verticalFit_ == FitMode::PreferredSize && self->GetRect().height != preferred.y)
    self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

ENGINE_REGISTER_TYPE(VerticalLayoutGroup);
ENGINE_REGISTER_TYPE(ContentSizeFitter);

}  // namespace engine
