/*
 * Holds a width x height block of colours in memory, created on first use, and reads or writes it
 * whole, by single pixel or by copying from the active render texture. Pixel access goes through
 * EnsurePixels first, so the buffer fits the current size before it is indexed.
 */
#include "engine/ui/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"
#include "engine/rendering/RenderTexture.h"

namespace engine {

void Texture::EnsurePixels() const {
  const std::size_t count = static_cast<std::size_t>(std::max(width_, 0)) * static_cast<std::size_t>(std::max(height_, 0));
  // A size mismatch replaces the whole buffer, so earlier pixels are lost; a negative side counts
  // as 0 and gives an empty buffer.
  if (pixels_.size() != count) pixels_.assign(count, Color32());
}

std::vector<Color32> Texture::GetPixels32() const {
  EnsurePixels();
  return pixels_;
}

bool Texture::SetPixels32(std::span<const Color32> pixels) {
  EnsurePixels();
  if (pixels.size() != pixels_.size()) return false;
  std::copy(pixels.begin(), pixels.end(), pixels_.begin());
  return true;
}

Color32 Texture::GetPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  EnsurePixels();
  // Rows follow one another: with width 4, pixel (1, 2) is at 2 * 4 + 1 = 9.
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture::SetPixel32(int x, int y, const Color32& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  EnsurePixels();
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color;
}

void Texture::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
  ++applyCount_;
  if (makeNoLongerReadable) readable_ = false;
}

bool Texture::ReadPixels(const Rect& source, int destX, int destY, bool /*recalculateMipMaps*/) {
  const RenderTexture* active = RenderTexture::Active();
  if (!active) return false;
  // Floor, not a plain cast, for negative origins: -0.5 becomes -1 instead of 0.
  const int sx = static_cast<int>(std::floor(source.x));
  const int sy = static_cast<int>(std::floor(source.y));
  const int w = static_cast<int>(source.width);
  const int h = static_cast<int>(source.height);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int fromX = sx + x;
      const int fromY = sy + y;
      if (fromX < 0 || fromY < 0 || fromX >= active->Width() || fromY >= active->Height()) continue;
      SetPixel32(destX + x, destY + y, active->GetPixel32(fromX, fromY));
    }
  return true;
}

}  // namespace engine
