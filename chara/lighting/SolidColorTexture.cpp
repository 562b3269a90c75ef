/*
 * Converts the colour to Color32 once and repeats it 64 times, a count that must follow the 8 by 8
 * size.
 */
#include "chara/lighting/SolidColorTexture.h"

#include <vector>

namespace Corvel {

std::unique_ptr<engine::Texture2D> SolidColorTexture::Create(const engine::Color& color) {
  auto texture = std::make_unique<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
  const std::vector<engine::Color32> pixels(64, engine::Color32(color));
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

}  // namespace Corvel
