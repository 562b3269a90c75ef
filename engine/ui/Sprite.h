#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/math/MathJson.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A region of a texture shown by images: its rect in pixels, pivot and pixels per unit.
// Made by code (the caller owns it) or read as a data asset.
class Sprite : public Object {
 public:
  Sprite() = default;
  Sprite(std::string name, float width, float height, float pixelsPerUnit = 100)
      : Object(std::move(name)), width_(width), height_(height), pixelsPerUnit_(pixelsPerUnit) {}

  Rect GetRect() const { return Rect(0, 0, width_, height_); }
  const Vector2& Pivot() const { return pivot_; }
  void SetPivot(const Vector2& v) { pivot_ = v; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }

  static void DescribeFields(auto& f) {
    f.Field("width", &Sprite::width_);
    f.Field("height", &Sprite::height_);
    f.Field("pivot", &Sprite::pivot_);
    f.Field("pixelsPerUnit", &Sprite::pixelsPerUnit_);
  }

 private:
  float width_ = 0;
  float height_ = 0;
  Vector2 pivot_{0.5F, 0.5F};
  float pixelsPerUnit_ = 100;
};

}  // namespace engine
