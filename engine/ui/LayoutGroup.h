#pragma once
// A vertical layout group and a content-size fitter. Both settle in LateUpdate, so whatever
// changed children during a frame is laid out by that frame's end and read as settled in the
// next one. Sizes come from preferred sizes, computed down the hierarchy, so the order in
// which groups and fitters run does not matter.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Stacks the active children that do not ignore layout from the top, left-aligned, each
// anchored at the top-left corner.
class VerticalLayoutGroup : public UIBehaviour {
 public:
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(const RectOffset& padding) { padding_ = padding; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // Children take the inner width, and their preferred height.
  bool ChildControlWidth() const { return childControlWidth_; }
  void SetChildControlWidth(bool on) { childControlWidth_ = on; }
  bool ChildControlHeight() const { return childControlHeight_; }
  void SetChildControlHeight(bool on) { childControlHeight_ = on; }

  // Padding, the laid-out children's heights and the spacing between them.
  float PreferredHeight() const;
  float PreferredWidth() const;
  // Places the children now.
  void SetLayout();

  static void DescribeFields(auto& f) {
    f.Field("spacing", &VerticalLayoutGroup::spacing_);
    f.Field("childControlWidth", &VerticalLayoutGroup::childControlWidth_);
    f.Field("childControlHeight", &VerticalLayoutGroup::childControlHeight_);
  }

 protected:
  void LateUpdate() override { SetLayout(); }

 private:
  RectOffset padding_;
  float spacing_ = 0;
  bool childControlWidth_ = false;
  bool childControlHeight_ = false;
};

// Sizes its own rect to its preferred size along the axes set to PreferredSize; no minimum
// sizes are kept, so the other modes leave the axis as it is.
class ContentSizeFitter : public UIBehaviour {
 public:
  enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode HorizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode mode) { horizontalFit_ = mode; }
  FitMode VerticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode mode) { verticalFit_ = mode; }
  void SetLayout();

  static void DescribeFields(auto& f) {
    f.Field("horizontalFit", &ContentSizeFitter::horizontalFit_);
    f.Field("verticalFit", &ContentSizeFitter::verticalFit_);
  }

 protected:
  void LateUpdate() override { SetLayout(); }

 private:
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

// The preferred size of a rect as the layouts see it: a layout element's stated size, else
// its vertical group's, else its present size.
Vector2 PreferredLayoutSize(const RectTransform& rect);

}  // namespace engine
