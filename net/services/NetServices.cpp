/*
 * Keeps the installed services in one function-local static that every accessor reaches through
 * State(). Setters take shared ownership and replace the previous entry, while getters lend a raw
 * pointer that is null until something is installed. A world reset empties all the slots at once.
 */
#include "net/services/NetServices.h"

#include "engine/World.h"

namespace Ostrel::Network::Services {

namespace {

struct Installed {
  std::shared_ptr<IEmergencyMessage> emergencyMessage;
  std::shared_ptr<ICommonHeader> commonHeader;
  std::shared_ptr<ICommonDialogue> commonDialogue;
  std::shared_ptr<ILoadingOverlay> loadingOverlay;
  std::shared_ptr<ILobbyManager> lobbyManager;
  std::shared_ptr<IEntityUtility> entityUtility;
  NetServices::WeaponGroupLookup weaponGroup;
};

Installed& State() {
  static Installed installed;
  // Being static, the hook is registered once, on the first State() call; before that there is
  // nothing to clear. The reset assigns a fresh Installed into the same object, so references to
  // it stay valid while the services it held are released.
  static engine::ResetHookRegistration reset([] { installed = Installed(); });
  return installed;
}

}  // namespace

// The pointer carries no ownership: fetch it again for each use, since a later set or a reset may
// destroy the service behind it.
IEmergencyMessage* NetServices::EmergencyMessage() { return State().emergencyMessage.get(); }
void NetServices::SetEmergencyMessage(std::shared_ptr<IEmergencyMessage> service) { State().emergencyMessage = std::move(service); }
ICommonHeader* NetServices::CommonHeader() { return State().commonHeader.get(); }
void NetServices::SetCommonHeader(std::shared_ptr<ICommonHeader> service) { State().commonHeader = std::move(service); }
ICommonDialogue* NetServices::CommonDialogue() { return State().commonDialogue.get(); }
void NetServices::SetCommonDialogue(std::shared_ptr<ICommonDialogue> service) { State().commonDialogue = std::move(service); }
ILoadingOverlay* NetServices::LoadingOverlay() { return State().loadingOverlay.get(); }
void NetServices::SetLoadingOverlay(std::shared_ptr<ILoadingOverlay> service) { State().loadingOverlay = std::move(service); }
ILobbyManager* NetServices::LobbyManager() { return State().lobbyManager.get(); }
void NetServices::SetLobbyManager(std::shared_ptr<ILobbyManager> service) { State().lobbyManager = std::move(service); }
IEntityUtility* NetServices::EntityUtility() { return State().entityUtility.get(); }
void NetServices::SetEntityUtility(std::shared_ptr<IEntityUtility> service) { State().entityUtility = std::move(service); }
// Returns the slot itself, so a held reference sees later installs and resets. Test it before
// calling, because an empty std::function throws std::bad_function_call.
const NetServices::WeaponGroupLookup& NetServices::WeaponGroup() { return State().weaponGroup; }
void NetServices::SetWeaponGroup(WeaponGroupLookup lookup) { State().weaponGroup = std::move(lookup); }

}  // namespace Ostrel::Network::Services
