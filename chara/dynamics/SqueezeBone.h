#pragma once
// Scales a bone between its wake-time scale and endScale as other bones turn towards their
// pivots' right axes.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class SqueezeBone : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.SqueezeBone";

  struct SourceBone {
    engine::Ref<engine::Transform> pivot;
    engine::Ref<engine::Transform> sourceBone;
    float startDot = 0;
    float endDot = 0.2F;
  };

  std::vector<SourceBone> sourceBones;
  engine::Vector3 endScale = engine::Vector3::one;
  engine::Vector3 startScale = engine::Vector3::one;

  // 0..1: how far the strongest source bone has turned.
  float ComputeSqueeze() const;

  static void DescribeFields(auto& f) { f.Field("endScale", &SqueezeBone::endScale); }

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Corvel
