/*
 * Brings the server's different item models into one record of kind, id, amount and display name.
 * The constructors for owned items pass their master id and a fixed kind to the three-argument
 * one, while the reward unit fills the fields itself. Both ways end in GetName, so the name
 * belongs to the kind and id held at that moment.
 */
#include "ui/ItemContentData.h"

#include "app/text/NameUtility.h"
#include "data/master/MasterData.h"
#include "net/models/EntityItemUnit.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserItemBoost.h"
#include "net/models/EntityUserItemGrow.h"
#include "net/models/EntityUserItemMaterial.h"
#include "net/models/EntityUserItemMedal.h"
#include "net/models/EntityUserItemTicket.h"
#include "net/models/EntityUserWeapon.h"
#include "ui/MasterLookup.h"

namespace Outgame {

using GameDefine::MasterItemType;
using Utility::NameUtility;

namespace {
// Coins are named as the local item of the paid currency, whatever their sub-id.
constexpr int32_t kCoinLocalItemId = static_cast<int32_t>(GameDefine::LocalItemID::Gjem);
}  // namespace

// The name lookup reads the kind and the id, which the initializer list has set before the body
// runs.
ItemContentData::ItemContentData(int32_t itemId, MasterItemType masterItemType, int32_t amount)
    : masterItemType(masterItemType), itemId(itemId), amount(amount) {
  GetName();
}

// The server's integers are cast to the enums as they come; a kind that matches no case in GetName
// ends with an empty name. A unit with a former kind but a former id of 0 records no conversion.
ItemContentData::ItemContentData(const Ostrel::Network::Models::EntityItemUnit& unit)
    : masterItemType(static_cast<MasterItemType>(unit.item_type)),
      rewardType(static_cast<GameDefine::MissionRewardType>(unit.reward_type)),
      itemId(unit.item_id),
      amount(unit.amount) {
  // A conversion is only recorded when the server names both the kind and the id.
  if (unit.former_item_id != 0 && unit.former_item_type != 0)
    formerItemData = FormerItemData{static_cast<MasterItemType>(unit.former_item_type), unit.former_item_id};
  GetName();
}

ItemContentData::ItemContentData(const Ostrel::Network::Models::EntityUserItemMedal& item)
    : ItemContentData(item.mst_item_medal_id, MasterItemType::Medals, item.amount) {}
ItemContentData::ItemContentData(const Ostrel::Network::Models::EntityUserItemMaterial& item)
    : ItemContentData(item.mst_item_material_id, MasterItemType::Materials, item.amount) {}
ItemContentData::ItemContentData(const Ostrel::Network::Models::EntityUserItemBoost& item)
    : ItemContentData(item.mst_item_boost_id, MasterItemType::Boosters, item.amount) {}
ItemContentData::ItemContentData(const Ostrel::Network::Models::EntityUserItemGrow& item)
    : ItemContentData(item.mst_item_grow_id, MasterItemType::Growth, item.amount) {}
ItemContentData::ItemContentData(const Ostrel::Network::Models::EntityUserItemTicket& item)
    : ItemContentData(item.mst_item_ticket_id, MasterItemType::Tickets, item.amount) {}
// An owned weapon is a single piece with no amount read from its model, so it counts as 1; buddies
// and characters do the same.
ItemContentData::ItemContentData(const Ostrel::Network::Models::EntityUserWeapon& weapon)
    : ItemContentData(weapon.mst_weapon_id, MasterItemType::Weapons, 1) {}
ItemContentData::ItemContentData(const Ostrel::Network::Models::EntityUserBuddy& buddy)
    : ItemContentData(buddy.mst_buddy_id, MasterItemType::Buddies, 1) {}
ItemContentData::ItemContentData(const Ostrel::Network::Models::EntityUserCharacter& character)
    : ItemContentData(character.mst_character_id, MasterItemType::Characters, 1) {}

// The kind decides which name table the id is looked up in, so the same id names different things
// as a medal and as a ticket. Every case returns by itself, and only a value outside the listed
// kinds gets past the switch.
void ItemContentData::GetName() {
  switch (masterItemType) {
    case MasterItemType::Unknown:
    case MasterItemType::Experiences:
    // These kinds get no name lookup, and the name keeps the value it had.
    case MasterItemType::Costs: return;
    case MasterItemType::Coins: itemName = NameUtility::GetLocalItemName(kCoinLocalItemId); return;
    case MasterItemType::Currencies: itemName = NameUtility::GetLocalItemName(itemId); return;
    case MasterItemType::Growth: itemName = NameUtility::GetGrowItemName(itemId); return;
    case MasterItemType::Medals: itemName = NameUtility::GetMedalItemName(itemId); return;
    case MasterItemType::Tickets: itemName = NameUtility::GetTicketItemName(itemId); return;
    case MasterItemType::Materials: itemName = NameUtility::GetMaterialItemName(itemId); return;
    case MasterItemType::Boosters: itemName = NameUtility::GetBoostItemName(itemId); return;
    // The lookup takes two steps, from weapon id to master row and from the row's group id to the
    // name, so two weapons of one group share a name.
    case MasterItemType::Weapons: {
      // Weapons are named by their group; without a master row the name stays as it is.
      if (const auto row = ui::FindRow(Master::MasterData::Weapons(), itemId))
        itemName = NameUtility::GetSoulbrandName(row->mst_weapon_group_id);
      return;
    }
    case MasterItemType::Buddies: itemName = NameUtility::GetBuddyName(itemId); return;
    case MasterItemType::Characters: itemName = NameUtility::GetCharacterName(itemId); return;
  }
  // Drops the name for an unlisted kind, so that none from an earlier kind can remain.
  itemName.clear();
}

}  // namespace Outgame
