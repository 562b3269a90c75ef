#pragma once
#include <string>

namespace engine {
class Texture;
}

namespace app {

// What the layers below the scene changer use of it: the texture the last frame is captured
// into, whether the change is over, and the change itself. The changer installs itself through
// ServiceSlot; without one no change runs.
class ISceneChangeState {
 public:
  virtual ~ISceneChangeState() = default;
  // Null before the changer has made it.
  virtual engine::Texture* renderTexture() const = 0;
  // The new scene reported ready and no change runs.
  virtual bool isSceneReady() const = 0;
  // Starts a change to the named scene over `time` seconds; unless `immediately`, it ends only
  // once the new scene has reported ready. How the lobby below the changer moves between scenes.
  virtual void ChangeScene(const std::string& sceneName, float time, bool immediately) = 0;
  // The newly loaded scene reports itself set up.
  virtual void ReportReady() = 0;
  // A jump to the screen or panel a display id and sub id name (banner and notice targets).
  virtual void ChangeSceneByDisplayId(int /*sceneID*/, int /*sceneSubID*/, float /*time*/, bool /*immediately*/) {}
  // Unloads the assets no longer in use, on the lobby manager (so it outlives the screen asking).
  virtual void StartReleaseResources() {}
  // The scene that was current before the last change; empty before any.
  virtual const std::string& lastSceneName() const {
    static const std::string none;
    return none;
  }
};

}  // namespace app
