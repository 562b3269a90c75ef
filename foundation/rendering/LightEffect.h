#pragma once
#include "engine/Behaviour.h"

namespace foundation {

// Attaches its object, every frame until done, to the scene object tagged "LightEffect".
class LightEffect : public engine::Behaviour {
 public:
  bool isInstantiated = false;

  static void DescribeFields(auto& f) { f.Field("isInstantiated", &LightEffect::isInstantiated); }

 protected:
  void Update() override;
};

}  // namespace foundation
