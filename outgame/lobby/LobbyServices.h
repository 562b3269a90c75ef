#pragma once
#include <functional>
#include <string>

#include "app/ILobbyServices.h"
#include "app/IUserLoading.h"
#include "net/services/ILoadingOverlay.h"
#include "net/services/ILobbyManager.h"

namespace OutGame {

// The lobby shell as the application services and the server client reach it: the lobby
// manager, its template registry and the loading overlay, forwarded to the live singletons.
class LobbyServices : public app::ILobbyServices,
                      public app::IUserLoading,
                      public Ostrel::Network::Services::ILobbyManager,
                      public Ostrel::Network::Services::ILoadingOverlay {
 public:
  // Puts one shared instance into the application's and the server client's service slots.
  static void Install();
  // What ReturnToTitle runs: the title flow installs itself here.
  static void SetReturnToTitle(std::function<void()> action);

  // --- app::ILobbyServices -------------------------------------------------------------------
  bool IsLoadingShown() const override;
  engine::SceneObject* InstantiateTemplate(const std::string& name, engine::Transform* parent) override;
  engine::Transform* OverlayCanvas() override;
  engine::Behaviour* RoutineHost() override;

  // --- app::IUserLoading ----------------------------------------------------------------------
  void OpenUserLoading() override;
  void CloseUserLoading() override;

  // --- ILobbyManager -----------------------------------------------------------------------------
  bool Exists() const override;
  void ReturnToTitle() override;
  void SetGlobalBackButtonDisabled(bool disabled) override;

  // --- ILoadingOverlay ---------------------------------------------------------------------------
  void OpenLoading(Ostrel::Network::Services::LoadingStatus status) override;
  void CloseLoading(Ostrel::Network::Services::LoadingStatus status) override;
};

}  // namespace OutGame
