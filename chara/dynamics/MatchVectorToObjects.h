#pragma once
// Turns its object so that its up axis follows the line from object1 to object2 while its
// right axis changes as little as possible; its local position stays where it started.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Corvel {

class MatchVectorToObjects : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.MatchVectorToObjects";

  engine::Ref<engine::Transform> object1;
  engine::Ref<engine::Transform> object2;
  engine::Vector3 originalPosition;

  static void DescribeFields(auto& f) {
    f.Field("object1", &MatchVectorToObjects::object1);
    f.Field("object2", &MatchVectorToObjects::object2);
  }

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace Corvel
