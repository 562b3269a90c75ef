#pragma once
// Tilts its object from the hips' forward toward their up, after the leg raised highest in
// front of the hips.
#include <vector>

#include "chara/dynamics/RecordList.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Corvel {

class HighLeg : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.HighLeg";

  // One leg, by its direction from transform1 to transform2.
  struct TransformPair {
    engine::Ref<engine::Transform> transform1;
    engine::Ref<engine::Transform> transform2;
    engine::Vector3 GetDirection() const;

    static void VisitFields(auto& self, auto&& field) {
      field("transform1", self.transform1);
      field("transform2", self.transform2);
    }
  };

  engine::Ref<engine::Transform> hipPivot;
  RecordList<TransformPair> legs;

  static void DescribeFields(auto& f) {
    f.Field("hipPivot", &HighLeg::hipPivot);
    f.Field("legs", &HighLeg::legs);
  }

 protected:
  void Update() override;
};

}  // namespace Corvel
