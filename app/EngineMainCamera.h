#pragma once
#include "app/IMainCamera.h"

namespace app {

// The main camera as the engine finds it: the enabled camera tagged "MainCamera" in the active
// scene, looked up on every ask, so each scene's own camera answers and a destroyed one is
// replaced by the next.
class EngineMainCamera : public IMainCamera {
 public:
  engine::SceneObject* mainCamera() override;
  // Installs it unless another is already installed (tests put their own first).
  static void Install();
};

}  // namespace app
