#pragma once
#include "engine/Behaviour.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Material.h"

namespace foundation {

// Moves a material's main texture offset every frame; with _IsRepeat each axis stays in [0, 1).
class UVScroll : public engine::Behaviour {
 public:
  engine::Ref<engine::Material> _material;
  float _MoveXPerSecond = 0;
  float _MoveYPerSecond = 0;
  bool _IsRepeat = false;
  engine::Vector2 _offset{0, 0};

  static void DescribeFields(auto& f) {
    f.Field("_material", &UVScroll::_material);
    f.Field("_MoveXPerSecond", &UVScroll::_MoveXPerSecond);
    f.Field("_MoveYPerSecond", &UVScroll::_MoveYPerSecond);
    f.Field("_IsRepeat", &UVScroll::_IsRepeat);
  }

 protected:
  void Update() override;
};

}  // namespace foundation
