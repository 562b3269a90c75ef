#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// The size a layout should give its object; a negative value means the object states none.
// With ignoreLayout the layout groups leave the object out and do not move it.
class LayoutElement : public UIBehaviour {
 public:
  float PreferredWidth() const { return preferredWidth_; }
  void SetPreferredWidth(float width) { preferredWidth_ = width; }
  float PreferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float height) { preferredHeight_ = height; }
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }

  static void DescribeFields(auto& f) {
    f.Field("preferredWidth", &LayoutElement::preferredWidth_);
    f.Field("preferredHeight", &LayoutElement::preferredHeight_);
    f.Field("ignoreLayout", &LayoutElement::ignoreLayout_);
  }

 private:
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  bool ignoreLayout_ = false;
};

}  // namespace engine
