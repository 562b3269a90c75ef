/*
 * Stores the layout wishes of one object as plain values. The setters neither clamp nor trigger a
 * layout; PreferredLayoutSize and the vertical group read the preferred sizes and the ignore flag
 * when they next run.
 */
#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// The size a layout should give its object; a negative value means the object states none.
// With ignoreLayout the layout groups leave the object out and do not move it.
class LayoutElement : public UIBehaviour {
 public:
  // Each axis stands alone: a width of 200 with a height of -1 fixes the width and leaves the
  // height to the object's group or present size.
  float PreferredWidth() const { return preferredWidth_; }
  void SetPreferredWidth(float width) { preferredWidth_ = width; }
  float PreferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float height) { preferredHeight_ = height; }
  // The vertical group honours this only while the element is enabled.
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
  float MinWidth() const { return minWidth_; }
  void SetMinWidth(float width) { minWidth_ = width; }
  float MinHeight() const { return minHeight_; }
  void SetMinHeight(float height) { minHeight_ = height; }
  float FlexibleWidth() const { return flexibleWidth_; }
  void SetFlexibleWidth(float width) { flexibleWidth_ = width; }
  float FlexibleHeight() const { return flexibleHeight_; }
  void SetFlexibleHeight(float height) { flexibleHeight_ = height; }

  static void DescribeFields(auto& f) {
    f.Field("preferredWidth", &LayoutElement::preferredWidth_);
    f.Field("preferredHeight", &LayoutElement::preferredHeight_);
    f.Field("ignoreLayout", &LayoutElement::ignoreLayout_);
    f.Field("minWidth", &LayoutElement::minWidth_);
    f.Field("minHeight", &LayoutElement::minHeight_);
    f.Field("flexibleWidth", &LayoutElement::flexibleWidth_);
    f.Field("flexibleHeight", &LayoutElement::flexibleHeight_);
  }

 private:
  // The sizes start at -1 and not 0, because 0 counts as a stated size and would ask for an empty
  // rect.
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  bool ignoreLayout_ = false;
  float minWidth_ = -1;
  float minHeight_ = -1;
  float flexibleWidth_ = -1;
  float flexibleHeight_ = -1;
};

}  // namespace engine
