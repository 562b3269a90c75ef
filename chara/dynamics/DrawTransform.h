#pragma once
// Marks an object whose axes an editor view draws at `drawScale`; no behaviour at run time.
#include "engine/Behaviour.h"

namespace Corvel {

class DrawTransform : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.DrawTransform";

  float drawScale = 0.03f;

  static void DescribeFields(auto& f) { f.Field("drawScale", &DrawTransform::drawScale); }
};

}  // namespace Corvel
