#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips the graphics below it to its graphic's shape; nothing is drawn.
class Mask : public UIBehaviour {
 public:
  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

  static void DescribeFields(auto& f) { f.Field("showMaskGraphic", &Mask::showMaskGraphic_); }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
