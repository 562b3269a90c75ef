#pragma once
#include <string>

namespace engine {
class Behaviour;
class SceneObject;
class Transform;
}  // namespace engine

namespace app {

// What the application services and the UI toolkit need of the lobby shell: the loading
// overlay, the lobby's template registry and canvas, and the persistent lobby manager as a host
// of routines that must outlive the screen starting them. Installed through ServiceSlot.
class ILobbyServices {
 public:
  virtual ~ILobbyServices() = default;
  // The loading overlay is shown (any of its status bits is set).
  virtual bool IsLoadingShown() const = 0;
  // Instantiates the lobby template registered under `name` under `parent`; null when there is
  // no such template.
  virtual engine::SceneObject* InstantiateTemplate(const std::string& name, engine::Transform* parent) = 0;
  // The lobby canvas's transform, where dialogs and the scene transition board go; null without
  // a lobby manager or its canvas.
  virtual engine::Transform* OverlayCanvas() = 0;
  // The lobby manager's component; null while it does not exist.
  virtual engine::Behaviour* RoutineHost() = 0;
};

}  // namespace app
