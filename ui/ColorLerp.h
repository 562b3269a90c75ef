#pragma once
#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/ui/Graphic.h"

namespace BaseSystem::UI {

// Cycles the colour of the graphic on its object from `_FROM` to `_TO` every `_TIME` seconds
// (scaled), or there and back within the cycle with `_REVERSAL`.
class ColorLerp : public engine::Behaviour {
 public:
  engine::Color _FROM = engine::Color(0, 0, 0, 1);
  engine::Color _TO = engine::Color::white;
  float _TIME = 2;
  bool _REVERSAL = false;

  static void DescribeFields(auto& f) {
    f.Field("_FROM", &ColorLerp::_FROM);
    f.Field("_TO", &ColorLerp::_TO);
    f.Field("_TIME", &ColorLerp::_TIME);
    f.Field("_REVERSAL", &ColorLerp::_REVERSAL);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Graphic> _graphic;
  float _time = 0;
};

}  // namespace BaseSystem::UI
