#pragma once

namespace engine {
class SceneObject;
}

namespace app {

// The persistent common canvas (sorting order 800) that carries the loading overlay, as the
// game manager keeps it. Installed through ServiceSlot.
class ICommonCanvas {
 public:
  virtual ~ICommonCanvas() = default;
  // Null while there is none.
  virtual engine::SceneObject* commonCanvasObject() = 0;
};

}  // namespace app
