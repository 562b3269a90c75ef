/*
 * Feeds a received grant into the player state and answers which granted things are new. After
 * reading, the record passes itself to the User refresh calls as a data source, and the Update
 * overloads are how a source hands out its parts. Parts that are missing are skipped on the push
 * and come out as null from Update.
 */
#include "net/models/EntityItemAcquireResult.h"

#include <algorithm>

#include "data/master/MasterData.h"

namespace Ostrel::Network::Models {

namespace {

// Nullopt stands for a list that was not sent, and elements may be null, so the helpers below
// handle both.
template <class T>
using List = std::optional<std::vector<std::shared_ptr<T>>>;

// The obtained ones followed by the updated ones.
template <class T>
List<T> Joined(const List<T>& obtained, const List<T>& updated) {
  // Starts as an empty vector, so two absent lists still give a present, empty result. Obtained
  // [A, B] and updated [C] give [A, B, C]; duplicates and null elements are kept, and the pointers
  // are shared with the source lists.
  std::vector<std::shared_ptr<T>> joined;
  if (obtained) joined.insert(joined.end(), obtained->begin(), obtained->end());
  if (updated) joined.insert(joined.end(), updated->begin(), updated->end());
  return joined;
}

// False for an absent or empty list; null elements are skipped, so the predicate can take a
// reference.
template <class T, class Pred>
bool AnyOf(const List<T>& list, Pred pred) {
  return list && std::any_of(list->begin(), list->end(), [&](const std::shared_ptr<T>& item) { return item && pred(*item); });
}

}  // namespace

void EntityItemAcquireResult::OnAfterRead() {
  // With caching off, nothing below runs and the player state stays as it was.
  if (!Caching()) return;
  // Each push is guarded by its part because Update would otherwise hand out null for it. The item
  // list guards test presence, not size, so a present but empty list is still pushed.
  if (character) User::RefreshCharacters(*this, false);
  if (buddy) User::RefreshBuddies(*this, false);
  if (weapon) {
    User::RefreshWeapons(*this, false);
    // The dereference relies on the weapon check above.
    User::SetSoulbrandStorageNumber(*weapon);
  }
  if (currency) User::RefreshCurrency(*this);
  if (coin) User::RefreshCoin(*this);
  if (item_medals) User::RefreshMedalItems(*this, false);
  if (item_materials) User::RefreshMaterialItems(*this, false);
  if (item_boosts) User::RefreshBoosterItems(*this, false);
  if (item_grows) User::RefreshGrowthItems(*this, false);
  if (item_tickets) User::RefreshTicketItems(*this, false);
}

bool EntityItemAcquireResult::IsNewCharacter(std::int32_t id) const {
  return character && AnyOf(character->new_characters, [&](const EntityUserCharacter& c) { return c.mst_character_id == id; });
}

bool EntityItemAcquireResult::IsNewBuddy(std::int32_t id) const {
  return buddy && AnyOf(buddy->new_buddies, [&](const EntityUserBuddy& b) { return b.mst_buddy_id == id; });
}

bool EntityItemAcquireResult::IsNewWeapon(std::int32_t id) const {
  // Weapons are judged by group, not by id: if weapon 101 has group 7 in the master data, the
  // answer is true when a newly recorded collection entry has group 7, and so it is for other
  // weapons of that group. A missing table or row gives false.
  if (!weapon || !weapon->weapon_collections) return false;
  const auto weapons = ::Master::MasterData::Weapons();
  if (!weapons) return false;
  std::shared_ptr<::Master::mst_weapons> row;
  if (!weapons->TryGetValue(id, row) || !row) return false;
  const auto group = row->mst_weapon_group_id;
  return AnyOf(weapon->weapon_collections, [&](const EntityWeaponCollection& c) { return c.mst_weapon_group_id == group; });
}

// The caller's list is replaced, not appended to; without the character part it is reset to
// nullopt.
void EntityItemAcquireResult::Update(List<EntityUserCharacter>& items) {
  items = character ? Joined(character->new_characters, character->update_characters) : std::nullopt;
}
void EntityItemAcquireResult::Update(List<EntityUserBuddy>& items) {
  items = buddy ? Joined(buddy->new_buddies, buddy->update_buddies) : std::nullopt;
}
// Only weapons that went to the player's own list; those sent to storage have a different type and
// are not included.
void EntityItemAcquireResult::Update(List<EntityUserWeapon>& items) {
  items = weapon ? weapon->new_weapons : std::nullopt;
}
// Copies the pointer, so the receiver shares the object with this record.
void EntityItemAcquireResult::Update(std::shared_ptr<EntityUserCurrency>& item) { item = currency; }
void EntityItemAcquireResult::Update(std::shared_ptr<EntityUserCoin>& item) { item = coin; }
// The vector is copied but its elements are still shared, so a change to an element shows on both
// sides.
void EntityItemAcquireResult::Update(List<EntityUserItemMedal>& items) {
  items = item_medals;
}
void EntityItemAcquireResult::Update(List<EntityUserItemMaterial>& items) {
  items = item_materials;
}
void EntityItemAcquireResult::Update(List<EntityUserItemBoost>& items) {
  items = item_boosts;
}
void EntityItemAcquireResult::Update(List<EntityUserItemGrow>& items) {
  items = item_grows;
}
void EntityItemAcquireResult::Update(List<EntityUserItemTicket>& items) {
  items = item_tickets;
}
void EntityItemAcquireResult::Update(List<EntityUserCostumes>& items) {
  items = new_costumes;
}

}  // namespace Ostrel::Network::Models
