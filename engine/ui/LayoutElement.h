#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// The size a layout should give its object. No layout pass runs: the values are kept for
// whoever reads them. A negative value means the object states none.
class LayoutElement : public UIBehaviour {
 public:
  float PreferredWidth() const { return preferredWidth_; }
  void SetPreferredWidth(float width) { preferredWidth_ = width; }
  float PreferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float height) { preferredHeight_ = height; }

  static void DescribeFields(auto& f) {
    f.Field("preferredWidth", &LayoutElement::preferredWidth_);
    f.Field("preferredHeight", &LayoutElement::preferredHeight_);
  }

 private:
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
};

}  // namespace engine
