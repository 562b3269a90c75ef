#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/rendering/Texture2D.h"

namespace Corvel {

// One-colour textures for the viewers' menu backgrounds.
class SolidColorTexture {
 public:
  // 8 x 8, RGBA32, no mip levels, every pixel the colour, uploaded. Owned by the caller.
  static std::unique_ptr<engine::Texture2D> Create(const engine::Color& color);
};

}  // namespace Corvel
