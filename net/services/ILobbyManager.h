#pragma once

namespace engine {
class Behaviour;
}

namespace Ostrel::Network::Services {

// The lobby manager, as the server client needs it: whether it exists, and the component
// whose routines outlive the screen that started them.
class ILobbyManager {
 public:
  virtual ~ILobbyManager() = default;
  virtual bool Exists() const = 0;
  // Null when there is none.
  virtual engine::Behaviour* RoutineHost() = 0;
  // Leaves for the title scene.
  virtual void ReturnToTitle() = 0;
  // The lobby's global back button; nothing until the lobby shell provides one.
  virtual void SetGlobalBackButtonDisabled(bool disabled) { (void)disabled; }
};

}  // namespace Ostrel::Network::Services
