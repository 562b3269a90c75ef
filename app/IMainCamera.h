#pragma once

namespace engine {
class SceneObject;
}

namespace app {

// The camera that draws the screen, as the rendering side keeps it. Installed through
// ServiceSlot; without one there is no main camera and frames are read back instead.
class IMainCamera {
 public:
  virtual ~IMainCamera() = default;
  // Null while there is none.
  virtual engine::SceneObject* mainCamera() = 0;
};

}  // namespace app
