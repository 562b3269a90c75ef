#pragma once
#include <string>

#include "engine/ui/Texture.h"

namespace engine {

// The engine's texture formats used by code-made textures, with its values.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

// A texture made by code with a pixel format and, when asked, a mip chain; its pixels are the
// CPU copy of Texture. Owned by the code that makes it.
class Texture2D : public Texture {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true)
      : Texture("", width, height), format_(format), mipChain_(mipChain) {}

  TextureFormat Format() const { return format_; }
  // 1 without a mip chain; else one level per halving down to 1 x 1.
  int MipmapCount() const {
    if (!mipChain_) return 1;
    int levels = 1;
    for (int size = Width() > Height() ? Width() : Height(); size > 1; size /= 2) ++levels;
    return levels;
  }

 private:
  TextureFormat format_;
  bool mipChain_;
};

}  // namespace engine
