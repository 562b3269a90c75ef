/*
 * Builds the router with the routes the shell can serve itself and publishes it as the
 * display-route targets. Instance() does this on demand and leaves targets already in the slot
 * alone, while Install() replaces both the router and the slot's content. Both work on one static
 * pointer, which a world reset clears, so the next Instance() builds a fresh router.
 */
#include "outgame/lobby/LobbyRouter.h"

#include "app/ServiceSlot.h"
#include "engine/World.h"
#include "outgame/lobby/MainInfoDialog.h"
#include "outgame/lobby/AutoCompositionResultDialog.h"
#include "outgame/lobby/OtherMenuDialog.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/SPRecoveryItemDialog.h"
#include "outgame/lobby/UserProfilePanel.h"
#include "outgame/mission/MissionEntryState.h"

namespace OutGame {

namespace {

// Both statics are initialised on the first call, so the reset hook is registered before a router
// can be stored.
std::shared_ptr<LobbyRouter>& Current() {
  static std::shared_ptr<LobbyRouter> router;
  static engine::ResetHookRegistration reset([] { router.reset(); });
  return router;
}

// The routes of the shell's own screens, there from the router's start.
std::shared_ptr<LobbyRouter> Made() {
  // No owner is passed with the routes set here, so they hold until replaced or cleared instead of
  // lapsing with a screen.
  auto router = std::make_shared<LobbyRouter>();
  router->createOtherMenuDialog.Set([](engine::Transform* parent, std::function<void()> transitionMenu) {
    OtherMenuDialog::TransitionMenu callback;
    // An empty callback stays empty: wrapping it would give the dialog a callable that throws when
    // run. The wrapper drops the string the dialog passes.
    if (transitionMenu) callback = [transitionMenu](const std::string&) { transitionMenu(); };
    return static_cast<BaseSystem::UI::QoWindow*>(OtherMenuDialog::Create(parent, std::move(callback)));
  });
  router->openMainInfoDialog.Set([](engine::Transform* parent) { MainInfoDialog::Create(parent); });
  router->openSPRecoveryDialogue.Set([] {
    if (auto* dialog = SPRecoveryItemDialog::Create(OutGameManager::overlayCanvas(), SPRecoveryItemDialog::Mode::BuyAndUse))
      dialog->Open();
  });
  router->createUserProfile.Set([](engine::Transform* parent, std::function<void(bool)> closed) {
    return static_cast<BaseSystem::UI::QoWindow*>(UserProfilePanel::Create(parent, std::move(closed)));
  });
  router->openAutoCompositionResultDialog.Set(
      [](engine::Transform* parent, std::vector<std::shared_ptr<Ostrel::Network::Models::EntityUserCharacter>> characters,
         std::vector<std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy>> buddies,
         std::vector<Outgame::ItemContentData> items) {
        AutoCompositionResultDialog::Create(parent, characters, buddies, items, nullptr);
      });
  // The mission scene's entry state is static, so its jumps work before the scene ever loaded.
  Mission::MissionEntryState::InstallRoutes(*router);
  return router;
}

}  // namespace

LobbyRouter& LobbyRouter::Instance() {
  std::shared_ptr<LobbyRouter>& router = Current();
  if (!router) {
    router = Made();
    // Targets a test or another client put in stay; the screens still reach each other here.
    if (!app::ServiceSlot<app::IDisplayRouteTargets>::Get()) app::ServiceSlot<app::IDisplayRouteTargets>::Set(router);
  }
  return *router;
}

// Handlers that screens set on the earlier router are not carried over, so take a new reference
// from Instance() after this.
void LobbyRouter::Install() {
  Current() = Made();
  app::ServiceSlot<app::IDisplayRouteTargets>::Set(Current());
}

}  // namespace OutGame
