#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/rendering/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A renderer of one sprite in the world, tinted by its colour and ordered by the renderer's
// sorting order; nothing is drawn.
class SpriteRenderer : public Renderer {
 public:
  Sprite* GetSprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* sprite) { sprite_ = sprite; }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  static void DescribeFields(auto& f) {
    Renderer::DescribeFields(f);
    f.Field("sprite", &SpriteRenderer::sprite_);
    f.Field("color", &SpriteRenderer::color_);
  }

 private:
  Ref<Sprite> sprite_;
  Color color_ = Color::white;
};

}  // namespace engine
