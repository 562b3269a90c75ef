#pragma once
// The scene's offset drop-shadow camera as characters see it: they hand it all their renderers
// when they start and take them back when destroyed. The shadow camera component implements it
// and is found in the loaded scenes.
#include <vector>

#include "engine/rendering/Renderer.h"

namespace Corvel {

class IOffsetShadowRenderers {
 public:
  virtual ~IOffsetShadowRenderers() = default;
  virtual void RegisterRenderers(const std::vector<engine::Renderer*>& renderers) = 0;
  virtual void UnregisterRenderers(const std::vector<engine::Renderer*>& renderers) = 0;
};

}  // namespace Corvel
