#pragma once
// The services of other subsystems that the server client calls, reached through small
// interfaces so that the network layer builds and is tested before (and apart from) them.
// Nothing installed means the call does nothing. A world reset uninstalls everything.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "net/services/ICommonDialogue.h"
#include "net/services/ICommonHeader.h"
#include "net/services/IEmergencyMessage.h"
#include "net/services/IEntityUtility.h"
#include "net/services/ILoadingOverlay.h"
#include "net/services/ILobbyManager.h"

namespace Ostrel::Network::Services {

class NetServices {
 public:
  static IEmergencyMessage* EmergencyMessage();
  static void SetEmergencyMessage(std::shared_ptr<IEmergencyMessage> service);
  static ICommonHeader* CommonHeader();
  static void SetCommonHeader(std::shared_ptr<ICommonHeader> service);
  static ICommonDialogue* CommonDialogue();
  static void SetCommonDialogue(std::shared_ptr<ICommonDialogue> service);
  static ILoadingOverlay* LoadingOverlay();
  static void SetLoadingOverlay(std::shared_ptr<ILoadingOverlay> service);
  static ILobbyManager* LobbyManager();
  static void SetLobbyManager(std::shared_ptr<ILobbyManager> service);
  static IEntityUtility* EntityUtility();
  static void SetEntityUtility(std::shared_ptr<IEntityUtility> service);

  // The group id of a weapon master row, when the weapon master table is loaded and has it.
  using WeaponGroupLookup = std::function<std::optional<std::int32_t>(std::int32_t mstWeaponId)>;
  static const WeaponGroupLookup& WeaponGroup();
  static void SetWeaponGroup(WeaponGroupLookup lookup);
};

}  // namespace Ostrel::Network::Services
