#pragma once
#include <cstdint>

#include "net/player/IUserItemSource.h"

namespace Ostrel::Network::Models {
class EntityUserCharacter;
class EntityUserBuddy;
class EntityUserWeapon;
class EntityUserCurrency;
class EntityUserCoin;
class EntityUserItemGrow;
class EntityUserItemMaterial;
class EntityUserItemBoost;
class EntityUserItemMedal;
class EntityUserItemTicket;
}  // namespace Ostrel::Network::Models

namespace Ostrel::Network::Services {

// The refreshes of the signed-in player's state that a grant feeds. The list forms merge by
// key when `overwrite` is false and replace the whole collection when it is true; the default
// does nothing.
class IPlayerItemRefresh {
 public:
  virtual ~IPlayerItemRefresh() = default;
  virtual void RefreshCharacters(IUserItemListSource<Models::EntityUserCharacter>&, bool /*overwrite*/) {}
  virtual void RefreshBuddies(IUserItemListSource<Models::EntityUserBuddy>&, bool /*overwrite*/) {}
  virtual void RefreshWeapons(IUserItemListSource<Models::EntityUserWeapon>&, bool /*overwrite*/) {}
  // The weapon-storage badge count after a grant of weapons.
  virtual void SetSoulbrandStorageNumber(std::int32_t /*number*/) {}
  virtual void RefreshCurrency(IUserItemSource<Models::EntityUserCurrency>&) {}
  virtual void RefreshCoin(IUserItemSource<Models::EntityUserCoin>&) {}
  virtual void RefreshMedalItems(IUserItemListSource<Models::EntityUserItemMedal>&, bool /*overwrite*/) {}
  virtual void RefreshMaterialItems(IUserItemListSource<Models::EntityUserItemMaterial>&, bool /*overwrite*/) {}
  virtual void RefreshBoosterItems(IUserItemListSource<Models::EntityUserItemBoost>&, bool /*overwrite*/) {}
  virtual void RefreshGrowthItems(IUserItemListSource<Models::EntityUserItemGrow>&, bool /*overwrite*/) {}
  virtual void RefreshTicketItems(IUserItemListSource<Models::EntityUserItemTicket>&, bool /*overwrite*/) {}
};

}  // namespace Ostrel::Network::Services
