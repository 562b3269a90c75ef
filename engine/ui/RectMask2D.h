#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips the graphics below it to its rect; nothing is drawn, so only its presence is kept.
class RectMask2D : public UIBehaviour {
 public:
  static void DescribeFields(auto& /*f*/) {}
};

}  // namespace engine
