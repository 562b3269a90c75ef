/*
 * Registers one shared object in four places, for the app and the network layer, and forwards its
 * calls to the loading overlay, the lobby manager and the back button. Opening a loading reason
 * goes straight to the pool, while closing one or asking about it first checks that the pool
 * exists. The return-to-title action is kept in a static outside that object, so installing again
 * does not lose it; a world reset does clear it.
 */
#include "outgame/lobby/LobbyServices.h"

#include <memory>

#include "app/ServiceSlot.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "net/services/NetServices.h"
#include "outgame/coreassets/CommonDetailDialog.h"
#include "outgame/lobby/CommonStatusBar.h"
#include "outgame/lobby/GlobalBackButton.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/SceneScenario.h"
#include "outgame/scenario/ScenarioPlayer.h"
#include "ui/CommonDialogueService.h"

namespace OutGame {
namespace {

using Ostrel::Network::Services::LoadingStatus;
using Ostrel::Network::Services::NetServices;

std::function<void()>& ReturnToTitleAction() {
  static std::function<void()> action;
  static engine::ResetHookRegistration reset([] { action = nullptr; });
  return action;
}

// The number is carried over unchanged, so LoadingStatus must use the same bits as ShowStatus: 1
// becomes SHOW_NETWORK and 4 becomes SHOW_USER.
LoadingObjectPool::ShowStatus ToShowStatus(LoadingStatus status) {
  return static_cast<LoadingObjectPool::ShowStatus>(static_cast<int32_t>(status));
}

}  // namespace

void LobbyServices::Install() {
  auto services = std::make_shared<LobbyServices>();
  app::ServiceSlot<app::ILobbyServices>::Set(services);
  app::ServiceSlot<app::IUserLoading>::Set(services);
  NetServices::SetLobbyManager(services);
  NetServices::SetLoadingOverlay(services);
  // Dialogs are made from the lobby's templates, so they come with it.
  Utility::CommonDialogueService::Install();
  // The header and footer, as start-up, the tutorial and the stamina records reach them.
  CommonStatusBar::Install();
  // The story scenes, as the tutorial flow reaches them, played by the scenario player.
  ScenarioPlayer::Install();
  SceneScenario::Install();
  // The common detail pop-up, as a long press on any common icon opens it.
  CommonDetailDialog::Install();
}

void LobbyServices::SetReturnToTitle(std::function<void()> action) { ReturnToTitleAction() = std::move(action); }

bool LobbyServices::IsLoadingShown() const { return LoadingObjectPool::IsExist() && LoadingObjectPool::Instance()->IsShow(); }

engine::SceneObject* LobbyServices::InstantiateTemplate(const std::string& name, engine::Transform* parent) {
  return OutGameManager::InstantiateTemplateObject(name, parent);
}

engine::Transform* LobbyServices::OverlayCanvas() { return OutGameManager::overlayCanvas(); }

// Null while there is no lobby manager, so a caller must be ready to have no host for its
// routines.
engine::Behaviour* LobbyServices::RoutineHost() { return OutGameManager::IsExist() ? OutGameManager::Instance() : nullptr; }

// Sets only the user bit, so a network close that clears bit 1 leaves this overlay up until
// CloseUserLoading().
void LobbyServices::OpenUserLoading() { LoadingObjectPool::Instance()->OpenLoading(LoadingObjectPool::ShowStatus::SHOW_USER); }

void LobbyServices::CloseUserLoading() {
  if (LoadingObjectPool::IsExist()) LoadingObjectPool::Instance()->CloseLoading(LoadingObjectPool::ShowStatus::SHOW_USER);
}

bool LobbyServices::Exists() const { return OutGameManager::IsExist(); }

void LobbyServices::ReturnToTitle() {
  if (auto& action = ReturnToTitleAction()) {
    // Runs a copy, because the action may itself lead to a world reset or a new
    // SetReturnToTitle(), either of which would destroy the stored function while it is still
    // executing.
    auto run = action;
    run();
    return;
  }
  engine::Debug::LogWarning("return to the title asked for before the title flow was installed");
}

void LobbyServices::SetGlobalBackButtonDisabled(bool disabled) {
  // Without a back button the request is dropped, not remembered for one made later.
  if (GlobalBackButton::IsExist()) GlobalBackButton::Instance()->SetIsDisabled(disabled);
}

void LobbyServices::OpenLoading(LoadingStatus status) { LoadingObjectPool::Instance()->OpenLoading(ToShowStatus(status)); }

void LobbyServices::CloseLoading(LoadingStatus status) {
  // With no pool there are no bits to clear, so an unmatched close does nothing.
  if (LoadingObjectPool::IsExist()) LoadingObjectPool::Instance()->CloseLoading(ToShowStatus(status));
}

}  // namespace OutGame
