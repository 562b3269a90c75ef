#pragma once

namespace engine {
class Texture;
}

namespace app {

// What the scene transition effect reads of the scene changer: the texture the last frame is
// captured into, and whether the change is over. The changer installs itself through
// ServiceSlot; without one no change runs.
class ISceneChangeState {
 public:
  virtual ~ISceneChangeState() = default;
  // Null before the changer has made it.
  virtual engine::Texture* renderTexture() const = 0;
  // The new scene reported ready and no change runs.
  virtual bool isSceneReady() const = 0;
};

}  // namespace app
