#include "net/models/EntityItemAcquireResult.h"

#include <algorithm>

#include "data/master/MasterData.h"
#include "net/services/NetServices.h"

namespace Ostrel::Network::Models {

namespace {

template <class T>
using List = std::optional<std::vector<std::shared_ptr<T>>>;

template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> Shared(const List<T>& list) {
  if (!list) return nullptr;
  return std::make_shared<std::vector<std::shared_ptr<T>>>(*list);
}

// The obtained ones followed by the updated ones.
template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> Joined(const List<T>& obtained, const List<T>& updated) {
  auto joined = std::make_shared<std::vector<std::shared_ptr<T>>>();
  if (obtained) joined->insert(joined->end(), obtained->begin(), obtained->end());
  if (updated) joined->insert(joined->end(), updated->begin(), updated->end());
  return joined;
}

template <class T, class Pred>
bool AnyOf(const List<T>& list, Pred pred) {
  return list && std::any_of(list->begin(), list->end(), [&](const std::shared_ptr<T>& item) { return item && pred(*item); });
}

}  // namespace

void EntityItemAcquireResult::OnAfterRead() {
  if (!Caching()) return;
  auto* player = Services::NetServices::PlayerItemRefresh();
  if (!player) return;
  if (character) player->RefreshCharacters(*this, false);
  if (buddy) player->RefreshBuddies(*this, false);
  if (weapon) {
    player->RefreshWeapons(*this, false);
    player->SetSoulbrandStorageNumber(weapon->badge_number.value_or(0));
  }
  if (currency) player->RefreshCurrency(*this);
  if (coin) player->RefreshCoin(*this);
  if (item_medals) player->RefreshMedalItems(*this, false);
  if (item_materials) player->RefreshMaterialItems(*this, false);
  if (item_boosts) player->RefreshBoosterItems(*this, false);
  if (item_grows) player->RefreshGrowthItems(*this, false);
  if (item_tickets) player->RefreshTicketItems(*this, false);
}

bool EntityItemAcquireResult::IsNewCharacter(std::int32_t id) const {
  return character && AnyOf(character->new_characters, [&](const EntityUserCharacter& c) { return c.mst_character_id == id; });
}

bool EntityItemAcquireResult::IsNewBuddy(std::int32_t id) const {
  return buddy && AnyOf(buddy->new_buddies, [&](const EntityUserBuddy& b) { return b.mst_buddy_id == id; });
}

bool EntityItemAcquireResult::IsNewWeapon(std::int32_t id) const {
  if (!weapon || !weapon->weapon_collections) return false;
  const auto weapons = ::Master::MasterData::Weapons();
  if (!weapons) return false;
  std::shared_ptr<::Master::mst_weapons> row;
  if (!weapons->TryGetValue(id, row) || !row) return false;
  const auto group = row->mst_weapon_group_id;
  return AnyOf(weapon->weapon_collections, [&](const EntityWeaponCollection& c) { return c.mst_weapon_group_id == group; });
}

void EntityItemAcquireResult::Update(std::shared_ptr<std::vector<std::shared_ptr<EntityUserCharacter>>>& item) {
  item = character ? Joined(character->new_characters, character->update_characters) : nullptr;
}
void EntityItemAcquireResult::Update(std::shared_ptr<std::vector<std::shared_ptr<EntityUserBuddy>>>& item) {
  item = buddy ? Joined(buddy->new_buddies, buddy->update_buddies) : nullptr;
}
void EntityItemAcquireResult::Update(std::shared_ptr<std::vector<std::shared_ptr<EntityUserWeapon>>>& item) {
  item = weapon ? Shared(weapon->new_weapons) : nullptr;
}
void EntityItemAcquireResult::Update(std::shared_ptr<EntityUserCurrency>& item) { item = currency; }
void EntityItemAcquireResult::Update(std::shared_ptr<EntityUserCoin>& item) { item = coin; }
void EntityItemAcquireResult::Update(std::shared_ptr<std::vector<std::shared_ptr<EntityUserItemMedal>>>& item) {
  item = Shared(item_medals);
}
void EntityItemAcquireResult::Update(std::shared_ptr<std::vector<std::shared_ptr<EntityUserItemMaterial>>>& item) {
  item = Shared(item_materials);
}
void EntityItemAcquireResult::Update(std::shared_ptr<std::vector<std::shared_ptr<EntityUserItemBoost>>>& item) {
  item = Shared(item_boosts);
}
void EntityItemAcquireResult::Update(std::shared_ptr<std::vector<std::shared_ptr<EntityUserItemGrow>>>& item) {
  item = Shared(item_grows);
}
void EntityItemAcquireResult::Update(std::shared_ptr<std::vector<std::shared_ptr<EntityUserItemTicket>>>& item) {
  item = Shared(item_tickets);
}
void EntityItemAcquireResult::Update(std::shared_ptr<std::vector<std::shared_ptr<EntityUserCostumes>>>& item) {
  item = Shared(new_costumes);
}

}  // namespace Ostrel::Network::Models
