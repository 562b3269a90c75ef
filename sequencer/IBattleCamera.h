#pragma once
// What the cut-scene tracks need of the battle camera: the camera's own transform (the focus
// lines hang under it) and what it looks at. The battle presentation installs it through
// app::ServiceSlot<sequencer::IBattleCamera>; absent, a focus-line track follows the scene's
// main camera and no target.
#include "engine/Transform.h"

namespace sequencer {

class Director;

class IBattleCamera {
 public:
  virtual ~IBattleCamera() = default;
  virtual engine::Transform* CameraTransform() = 0;
  // The follow controller's look-at target while it drives the camera, else the cut-scene
  // director's; none when neither has one.
  virtual engine::Transform* LookAtTarget() = 0;
  // The camera's cut-scene director, whose cut scene the field-of-view aspect rule reads; none
  // leaves the camera sequencer to the director on its own object.
  virtual Director* CutSceneDirector() { return nullptr; }
};

}  // namespace sequencer
