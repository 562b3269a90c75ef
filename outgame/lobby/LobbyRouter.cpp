#include "outgame/lobby/LobbyRouter.h"

#include "app/ServiceSlot.h"
#include "engine/World.h"

namespace OutGame {

namespace {

std::shared_ptr<LobbyRouter>& Current() {
  static std::shared_ptr<LobbyRouter> router;
  static engine::ResetHookRegistration reset([] { router.reset(); });
  return router;
}

}  // namespace

LobbyRouter& LobbyRouter::Instance() {
  std::shared_ptr<LobbyRouter>& router = Current();
  if (!router) {
    router = std::make_shared<LobbyRouter>();
    // Targets a test or another client put in stay; the screens still reach each other here.
    if (!app::ServiceSlot<app::IDisplayRouteTargets>::Get()) app::ServiceSlot<app::IDisplayRouteTargets>::Set(router);
  }
  return *router;
}

void LobbyRouter::Install() {
  Current() = std::make_shared<LobbyRouter>();
  app::ServiceSlot<app::IDisplayRouteTargets>::Set(Current());
}

}  // namespace OutGame
