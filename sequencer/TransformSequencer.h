#pragma once
// Carries out the transform events of a cut scene on its own transform, at once. The cut-scene
// director reaches every active and enabled one on its object.
#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace sequencer {

class TransformSequencer : public engine::Behaviour {
 public:
  // World position.
  virtual void SetPosition(const engine::Vector3& position);
  // World rotation from Euler angles in degrees.
  virtual void SetRotation(const engine::Vector3& euler);
  // Local scale.
  virtual void SetScale(const engine::Vector3& scale);
  virtual void Reset() {}
};

}  // namespace sequencer
