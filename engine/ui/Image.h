#pragma once
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A graphic that shows a sprite (a plain quad of its colour without one). Filled images show
// the part of the rect their fill amount gives; sliced and tiled ones are drawn as one quad.
class Image : public Graphic, public ICanvasRaycastFilter {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1.

  Sprite* GetSprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* sprite);
  // Shown instead of the sprite while set.
  Sprite* OverrideSprite() const { return overrideSprite_.Get(); }
  void SetOverrideSprite(Sprite* sprite);
  Sprite* ActiveSprite() const { return overrideSprite_ ? overrideSprite_.Get() : sprite_.Get(); }

  Type GetType() const { return type_; }
  void SetType(Type type);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v);
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool v);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v);
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  float AlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float v) { alphaHitTestMinimumThreshold_ = v; }

  // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference.
  float PixelsPerUnit() const;
  // Sizes the rect to the sprite (anchors joined at the lower-left anchor).
  void SetNativeSize() override;
  float PreferredWidth() override;
  float PreferredHeight() override;

  // No pixel data is kept, so every point of the rect counts as opaque.
  bool IsRaycastLocationValid(const Vector2&) const override { return true; }

  static void DescribeFields(auto& f) {
    Graphic::DescribeFields(f);
    f.Field("sprite", &Image::sprite_);
    f.Field("type", &Image::type_);
    f.Field("preserveAspect", &Image::preserveAspect_);
    f.Field("fillCenter", &Image::fillCenter_);
    f.Field("fillMethod", &Image::fillMethod_);
    f.Field("fillAmount", &Image::fillAmount_);
    f.Field("fillClockwise", &Image::fillClockwise_);
    f.Field("fillOrigin", &Image::fillOrigin_);
  }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Ref<Sprite> sprite_;
  Ref<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float alphaHitTestMinimumThreshold_ = 0;
};

}  // namespace engine
