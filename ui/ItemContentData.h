#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/GameDefine.h"

namespace Ostrel::Network::Models {
class EntityItemUnit;
class EntityUserItemMedal;
class EntityUserItemMaterial;
class EntityUserItemBoost;
class EntityUserItemGrow;
class EntityUserItemTicket;
class EntityUserWeapon;
class EntityUserBuddy;
class EntityUserCharacter;
}  // namespace Ostrel::Network::Models

namespace Outgame {

// One item entry of a reward, a present or a cost, with its display name. A snapshot: the
// name is looked up when the entry is made.
struct ItemContentData {
  // The item an entry was converted from.
  struct FormerItemData {
    GameDefine::MasterItemType masterItemType = GameDefine::MasterItemType::Unknown;
    int32_t itemId = 0;
    bool operator==(const FormerItemData&) const = default;
  };

  GameDefine::MasterItemType masterItemType = GameDefine::MasterItemType::Unknown;
  GameDefine::MissionRewardType rewardType = GameDefine::MissionRewardType::Unknown;
  int32_t itemId = 0;
  std::optional<FormerItemData> formerItemData;
  int32_t amount = 0;
  std::string itemName;

  ItemContentData() = default;
  ItemContentData(int32_t itemId, GameDefine::MasterItemType masterItemType, int32_t amount);
  explicit ItemContentData(const Ostrel::Network::Models::EntityItemUnit& unit);
  explicit ItemContentData(const Ostrel::Network::Models::EntityUserItemMedal& item);
  explicit ItemContentData(const Ostrel::Network::Models::EntityUserItemMaterial& item);
  explicit ItemContentData(const Ostrel::Network::Models::EntityUserItemBoost& item);
  explicit ItemContentData(const Ostrel::Network::Models::EntityUserItemGrow& item);
  explicit ItemContentData(const Ostrel::Network::Models::EntityUserItemTicket& item);
  explicit ItemContentData(const Ostrel::Network::Models::EntityUserWeapon& weapon);
  explicit ItemContentData(const Ostrel::Network::Models::EntityUserBuddy& buddy);
  explicit ItemContentData(const Ostrel::Network::Models::EntityUserCharacter& character);

  // Sets `itemName` by the item's kind. Kinds without a name, and a weapon without a master
  // row, keep the name they have; a kind the client does not know gets an empty name.
  void GetName();
};

}  // namespace Outgame
