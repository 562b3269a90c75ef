/*
 * Declares a mesh effect whose setters request a rebuild and whose ModifyMesh does the work.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

// A drop shadow: the graphic's mesh drawn once more behind it, offset and tinted.
class Shadow : public BaseMeshEffect {
 public:
  const Color& EffectColor() const { return effectColor_; }
  void SetEffectColor(const Color& c);
  const Vector2& EffectDistance() const { return effectDistance_; }
  void SetEffectDistance(const Vector2& d);
  bool UseGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool v);

  // Replaces the stream with one twice as long; an inactive effect leaves it alone.
  void ModifyMesh(VertexHelper& vh) override;

  static void DescribeFields(auto& f) {
    f.Field("effectColor", &Shadow::effectColor_);
    f.Field("effectDistance", &Shadow::effectDistance_);
    f.Field("useGraphicAlpha", &Shadow::useGraphicAlpha_);
  }

 private:
  Color effectColor_ = Color(0, 0, 0, 0.5F);
  // In local units with y up: one right, one down.
  Vector2 effectDistance_ = Vector2(1, -1);
  // When true, a fading graphic fades its shadow too.
  bool useGraphicAlpha_ = true;
};

}  // namespace engine
