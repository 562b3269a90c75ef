/*
 * Holds the settings of a colour animation that Start runs as a routine. The routine reads them
 * anew each frame, so a change made while it runs shows on the next one.
 */
#pragma once
#include "engine/Behaviour.h"
#include "engine/math/MathJson.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/rendering/Material.h"

namespace foundation {

// Animates a material's "_Color" from a start to an end colour along a curve, from its start.
class MaterialColorAnimation : public engine::Behaviour {
 public:
  // Needed when Start runs: without it the routine is not launched.
  engine::Ref<engine::Material> _MATERIAL;
  engine::Color _StartColor = engine::Color::white;
  engine::Color _EndColor = engine::Color::red;
  // Time in seconds against blend weight, where 0 is the start colour and 1 the end colour.
  engine::AnimationCurve _colorCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  static void DescribeFields(auto& f) {
    f.Field("_MATERIAL", &MaterialColorAnimation::_MATERIAL);
    f.Field("_StartColor", &MaterialColorAnimation::_StartColor);
    f.Field("_EndColor", &MaterialColorAnimation::_EndColor);
    f.Field("_colorCurve", &MaterialColorAnimation::_colorCurve);
  }

 protected:
  void Start() override;

 private:
  static engine::Routine Animate(engine::Ref<MaterialColorAnimation> self);
};

}  // namespace foundation
