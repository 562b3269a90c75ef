#pragma once
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace engine {

// A graphic that shows a texture (a render texture, a downloaded picture) through a uv rect.
class RawImage : public Graphic {
 public:
  Texture* GetTexture() const { return texture_.Get(); }
  void SetTexture(Texture* texture);
  const Rect& UvRect() const { return uvRect_; }
  void SetUvRect(const Rect& r);
  // Sizes the rect to the shown part of the texture.
  void SetNativeSize() override;

  static void DescribeFields(auto& f) {
    Graphic::DescribeFields(f);
    f.Field("texture", &RawImage::texture_);
  }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Ref<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
