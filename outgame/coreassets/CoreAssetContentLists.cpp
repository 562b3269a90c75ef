// The list makers of core-asset entries: the player's assets filtered and sorted by a list's
// remembered settings, and the encyclopedia's fully grown master rows.
#include <algorithm>
#include <limits>

#include "app/TimeManager.h"
#include "data/master/MasterData.h"
#include "net/player/EntityUserFactory.h"
#include "net/player/User.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "outgame/deck/AssetListBuilder.h"
#include "outgame/deck/BuddyComparers.h"
#include "outgame/deck/CharacterComparers.h"
#include "outgame/deck/SoulbrandComparers.h"

namespace OutGame::CoreAssets {
namespace {

using Ostrel::Network::User;
namespace Models = Ostrel::Network::Models;

// The character pinned to the front of character lists, and the one left out when characters are
// listed as items outside a deck.
constexpr int32_t PLAYER_CHARACTER_ID = 1;
// Weapon rows of this equip category are left out of the encyclopedia.
constexpr int32_t NPC_WEAPON_CATEGORY = 2;
// The growth value given to the characters and weapons built from master rows. Buddies take their
// own row's skill_level_limit instead.
constexpr int32_t FULL_GROWTH = 4;

// Copies the non-null values in the map's iteration order; a null map gives an empty list. The
// pointers are copied, so the result can be sorted and erased from without touching the user's
// map, but the records themselves stay shared with it.
template <class Map>
auto Values(const std::shared_ptr<Map>& map) {
  std::vector<typename Map::mapped_type> list;
  if (!map) return list;
  list.reserve(map->size());
  for (const auto& [key, value] : *map)
    if (value) list.push_back(value);
  return list;
}

// Keeps the order of the others.
void PlayerCharacterFirst(std::vector<std::shared_ptr<Models::EntityUserCharacter>>& records) {
  // A stable partition rather than a sort, so the order made by Build or Sort survives behind the
  // player character. A null record fails the test and stays among the others.
  std::stable_partition(records.begin(), records.end(),
                        [](const auto& r) { return r && r->mst_character_id == PLAYER_CHARACTER_ID; });
}

// The level of full growth of a rarity, kept in range for any master value.
int32_t FullLevel(int32_t rarity) {
  // The product is worked out in 64 bits and clamped before the cast, since rarity * 10 could
  // overflow 32 bits. Rarity 4 gives 4 * 10 + 10 = 50, rarity 5 gives 60.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{rarity} * 10 + 10, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Chooses the fill method from the record type at compile time, so a new record type needs its own
// line here or its entries come back unfilled. The record may be null, as it is for the empty slot
// at the head of a deck list. Medals take neither the conditions nor the equipped ids.
template <class Record>
CoreAssetContent::Ptr CoreAssetContent::MakeEntry(std::shared_ptr<Record> record, Conditions conditions,
                                             const EquippedIds* equipped) {
  auto entry = std::make_shared<CoreAssetContent>();
  if constexpr (std::is_same_v<Record, EntityUserCharacter>) entry->FillCharacter(std::move(record), conditions, equipped);
  if constexpr (std::is_same_v<Record, EntityUserBuddy>) entry->FillBuddy(std::move(record), conditions, equipped);
  if constexpr (std::is_same_v<Record, EntityUserWeapon>) entry->FillSoulbrand(std::move(record), conditions, equipped);
  if constexpr (std::is_same_v<Record, EntityUserItemMedal>) entry->CreateMedal(std::move(record));
  return entry;
}

namespace {

// The equipped test of every entry reads the decks as they are when the list is walked; one
// look at the decks serves the whole walk.
template <class Record>
std::vector<CoreAssetContent::Ptr> MapAll(const std::vector<std::shared_ptr<Record>>& records,
                                          CoreAssetContent::Conditions conditions,
                                          const CoreAssetContent::EquippedIds* equipped) {
  // Owns the snapshot that `equipped` may point to below, so it has to outlive the loop. It is
  // taken just when the Equipped condition is set and the caller passed no ids; otherwise the
  // pointer is handed on as it came, possibly null.
  std::optional<CoreAssetContent::EquippedIds> taken;
  if (!equipped && HasCondition(conditions, CoreAssetContent::Conditions::Equipped)) {
    taken = CoreAssetContent::EquippedIds::Take();
    equipped = &*taken;
  }
  std::vector<CoreAssetContent::Ptr> entries;
  entries.reserve(records.size());
  // Null records get an entry too, so entries and records match index for index and a deck's empty
  // slot stays at index 0.
  for (const auto& record : records) entries.push_back(CoreAssetContent::MakeEntry(record, conditions, equipped));
  return entries;
}

}  // namespace

// --- sorting and filtering --------------------------------------------------------------------

std::vector<std::shared_ptr<CoreAssetContent::EntityUserCharacter>> CoreAssetContent::SortAndFiliter(
    ForUse use, SortCasheType sortCasheType, std::vector<std::shared_ptr<EntityUserCharacter>> records) {
  // The three steps depend on their order: Build may move the player character, so it is pinned
  // afterwards, and the empty slot goes in last to stand before it. Sorted ids 5, 1, 3 become 1,
  // 5, 3, and for a deck null, 1, 5, 3.
  records = AssetListBuilder::Build(sortCasheType, std::move(records));
  PlayerCharacterFirst(records);
  if (use == ForUse::Deck) records.insert(records.begin(), nullptr);
  return records;
}

// Buddies have no pinned record, so the deck's empty slot is followed directly by the built order.
std::vector<std::shared_ptr<CoreAssetContent::EntityUserBuddy>> CoreAssetContent::SortAndFiliter(
    ForUse use, SortCasheType sortCasheType, std::vector<std::shared_ptr<EntityUserBuddy>> records) {
  records = AssetListBuilder::Build(sortCasheType, std::move(records));
  if (use == ForUse::Deck) records.insert(records.begin(), nullptr);
  return records;
}

// `exemptIds` is borrowed for the call and may be null; it goes to Build unchanged.
std::vector<std::shared_ptr<CoreAssetContent::EntityUserWeapon>> CoreAssetContent::SortAndFiliter(
    ForUse use, SortCasheType sortCasheType, std::vector<std::shared_ptr<EntityUserWeapon>> records,
    const std::vector<std::string>* exemptIds) {
  records = AssetListBuilder::Build(sortCasheType, std::move(records), exemptIds);
  if (use == ForUse::Deck) records.insert(records.begin(), nullptr);
  return records;
}

// --- the player's assets ----------------------------------------------------------------------

std::optional<CoreAssetContent::Sequence> CoreAssetContent::MakeContentsList(CoreAssetType type, ForUse use,
                                                                             SortCasheType sortCasheType,
                                                                             Conditions conditions,
                                                                             std::optional<std::vector<std::string>> exemptIds) {
  switch (type) {
    case CoreAssetType::Character:
      // The user's records are read inside the lambda, so the list shows them as they are when the
      // sequence runs, not when it was made. Captures are by value because the lambda can outlive
      // this call.
      return Sequence([=] { return MapAll(SortAndFiliter(use, sortCasheType, Values(User::characters())), conditions, nullptr); });
    case CoreAssetType::Buddy:
      return Sequence([=] { return MapAll(SortAndFiliter(use, sortCasheType, Values(User::buddies())), conditions, nullptr); });
    case CoreAssetType::Soulbrand:
      // The closure holds its own copy of the exempt ids, and the pointer given to SortAndFiliter
      // points into that copy. Capturing by reference would leave it dangling once this function
      // returns.
      return Sequence([=] {
        return MapAll(SortAndFiliter(use, sortCasheType, Values(User::weapons()), exemptIds ? &*exemptIds : nullptr),
                      conditions, nullptr);
      });
    // An unsupported type gives no sequence at all, which callers can tell from a sequence that
    // yields an empty list.
    default: return std::nullopt;
  }
}

std::optional<CoreAssetContent::Sequence> CoreAssetContent::MakeContentsList(MasterItemType itemType, ForUse use,
                                                                             SortCasheType sortCasheType,
                                                                             Conditions conditions) {
  switch (itemType) {
    case MasterItemType::Characters:
      // Does not forward to the CoreAssetType overload as buddies and weapons do, because the
      // player character has to be taken out between sorting and mapping. A deck list keeps it,
      // along with the leading null.
      return Sequence([=] {
        auto records = SortAndFiliter(use, sortCasheType, Values(User::characters()));
        if (use != ForUse::Deck)
          std::erase_if(records, [](const auto& r) { return r && r->mst_character_id == PLAYER_CHARACTER_ID; });
        return MapAll(records, conditions, nullptr);
      });
    case MasterItemType::Buddies: return MakeContentsList(CoreAssetType::Buddy, use, sortCasheType, conditions);
    case MasterItemType::Weapons: return MakeContentsList(CoreAssetType::Soulbrand, use, sortCasheType, conditions);
    case MasterItemType::Medals:
      // The user's medals are plain id and count pairs, so a temporary record is built for each.
      // `use` and `sortCasheType` play no part: medals keep the map's order, get no empty slot,
      // and a count of zero is still listed.
      return Sequence([=] {
        std::vector<std::shared_ptr<EntityUserItemMedal>> records;
        if (const auto& medals = User::medalItems()) {
          for (const auto& [id, count] : *medals) {
            auto record = std::make_shared<EntityUserItemMedal>();
            record->mst_item_medal_id = id;
            record->amount = count;
            records.push_back(std::move(record));
          }
        }
        return MapAll(records, conditions, nullptr);
      });
    default: return std::nullopt;
  }
}

// The overloads taking records map them at once and in the given order, without sorting, filtering
// or adding an empty slot.
std::vector<CoreAssetContent::Ptr> CoreAssetContent::MakeContentsList(
    const std::vector<std::shared_ptr<EntityUserCharacter>>& records, Conditions conditions) {
  return MapAll(records, conditions, nullptr);
}
std::vector<CoreAssetContent::Ptr> CoreAssetContent::MakeContentsList(
    const std::vector<std::shared_ptr<EntityUserBuddy>>& records, Conditions conditions) {
  return MapAll(records, conditions, nullptr);
}
std::vector<CoreAssetContent::Ptr> CoreAssetContent::MakeContentsList(
    const std::vector<std::shared_ptr<EntityUserWeapon>>& records, Conditions conditions) {
  return MapAll(records, conditions, nullptr);
}
std::vector<CoreAssetContent::Ptr> CoreAssetContent::MakeContentsList(
    const std::vector<std::shared_ptr<EntityUserItemMedal>>& records, Conditions conditions) {
  return MapAll(records, conditions, nullptr);
}

// With no conditions set, MapAll takes no snapshot of the decks.
std::vector<CoreAssetContent::Ptr> CoreAssetContent::MakeStoredContentsList(
    const std::vector<std::shared_ptr<EntityUserWeapon>>& records) {
  return MapAll(records, Conditions::None, nullptr);
}

// --- the encyclopedia -------------------------------------------------------------------------

std::optional<CoreAssetContent::Sequence> CoreAssetContent::MakeContentsDataList(CoreAssetType type,
                                                                                 Conditions conditions) {
  switch (type) {
    case CoreAssetType::Character:
      return Sequence([=] {
        // Read once per run, so all rows are measured against the same moment.
        const auto now = app::TimeManager::Now();
        std::vector<std::shared_ptr<EntityUserCharacter>> records;
        if (const auto rows = Master::MasterData::Characters()) {
          for (const auto& [id, row] : *rows) {
            if (!row) continue;
            // An empty opening time means no date limit. A row opening exactly now is listed; a
            // later one is skipped until the sequence is run again after that time.
            if (!row->opened_at.empty() && app::TimeManager::TryParseOrDefault(row->opened_at) > now) continue;
            records.push_back(std::make_shared<EntityUserCharacter>(
                Models::CreateEntityUserCharacter(*row, FullLevel(row->rarity), FULL_GROWTH)));
          }
        }
        AssetListBuilder::Sort(records, CharacterComparers::RarityComparer(), false);
        // Has to follow the rarity sort, which would otherwise move the player character away from
        // the front.
        PlayerCharacterFirst(records);
        return MapAll(records, conditions, nullptr);
      });
    case CoreAssetType::Soulbrand:
      return Sequence([=] {
        std::vector<std::shared_ptr<EntityUserWeapon>> records;
        if (const auto rows = Master::MasterData::Weapons()) {
          for (const auto& [id, row] : *rows) {
            if (!row || row->equip_character_category() == NPC_WEAPON_CATEGORY) continue;
            // Keeps a row just when its grow_level has reached its own limit. With a limit of 4, a
            // row at grow_level 3 is dropped, so partly grown stages do not appear beside the
            // final one.
            if (row->grow_level != row->grow_level_limit()) continue;
            records.push_back(std::make_shared<EntityUserWeapon>(
                Models::CreateEntityUserWeapon(*row, FullLevel(row->rarity()), FULL_GROWTH, true)));
          }
        }
        AssetListBuilder::Sort(records, SoulbrandComparers::RarityComparer(), false);
        return MapAll(records, conditions, nullptr);
      });
    case CoreAssetType::Buddy:
      return Sequence([=] {
        std::vector<std::shared_ptr<EntityUserBuddy>> records;
        if (const auto rows = Master::MasterData::Buddies()) {
          for (const auto& [id, row] : *rows) {
            if (!row) continue;
            // The level follows rarity as for the other kinds, but the last value comes from the
            // row, so buddies with different skill limits each appear at their own maximum.
            records.push_back(std::make_shared<EntityUserBuddy>(
                Models::CreateEntityUserBuddy(*row, FullLevel(row->rarity), row->skill_level_limit)));
          }
        }
        AssetListBuilder::Sort(records, BuddyComparers::RarityComparer(), false);
        return MapAll(records, conditions, nullptr);
      });
    default: return std::nullopt;
  }
}

}  // namespace OutGame::CoreAssets
