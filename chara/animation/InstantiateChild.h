#pragma once
// Attaches a copy of a template object to a named joint whenever the number of its object's
// direct children changes (while above 0): an accessory that follows each new model part.
#include <string>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class InstantiateChild : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.InstantiateChild";

  // One copy under the joint, at the joint's world position + offset, world rotation from the
  // Euler angles; nothing without a template, a joint name or the joint.
  void Instantiate();

  engine::Ref<engine::SceneObject> sourceObject;
  std::string parentName;
  engine::Vector3 offset{0, 1, 0};
  engine::Vector3 rotation;
  int lastChildCount = 0;

  static void DescribeFields(auto& f) {
    f.Field("sourceObject", &InstantiateChild::sourceObject);
    f.Field("parentName", &InstantiateChild::parentName);
    f.Field("offset", &InstantiateChild::offset);
    f.Field("rotation", &InstantiateChild::rotation);
  }

 protected:
  void Start() override { lastChildCount = 0; }
  void Update() override;
};

}  // namespace Corvel
