#pragma once
// A projected blob of shadow kept under a character's hip at the height it started at.
#include <string>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Projector.h"

namespace Corvel {

class BlobShadow : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> rootObject;
  std::string pivotName = "Character1_Hip";
  engine::Ref<engine::Transform> pivotTransform;
  int lastRootChildCount = 0;
  engine::Ref<engine::Projector> projector;
  engine::Vector3 offset;
  float originalHeight = 0;

  // The projector shows exactly while a pivot is found.
  void AcquirePivot();

 protected:
  void Awake() override;
  // A model attached later is picked up the frame the root's children change.
  void Update() override;
  void LateUpdate() override;
};

}  // namespace Corvel
