#pragma once
#include "engine/Behaviour.h"
#include "engine/math/MathJson.h"
#include "engine/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Material.h"

namespace foundation {

// Scrolls a material's main texture by a speed, from its start, without wrapping.
class MaterialUVScroll : public engine::Behaviour {
 public:
  engine::Ref<engine::Material> _MATERIAL;
  engine::Vector2 _scrollSpeed{0.1F, 0.1F};

  static void DescribeFields(auto& f) {
    f.Field("_MATERIAL", &MaterialUVScroll::_MATERIAL);
    f.Field("_scrollSpeed", &MaterialUVScroll::_scrollSpeed);
  }

 protected:
  void Start() override;

 private:
  static engine::Routine Scroll(engine::Ref<MaterialUVScroll> self);
};

}  // namespace foundation
