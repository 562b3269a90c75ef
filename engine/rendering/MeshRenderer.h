#pragma once
#include "engine/rendering/Renderer.h"

namespace engine {

// A renderer of a static mesh; nothing is drawn.
class MeshRenderer : public Renderer {
 public:
  static void DescribeFields(auto& f) { Renderer::DescribeFields(f); }
};

}  // namespace engine
