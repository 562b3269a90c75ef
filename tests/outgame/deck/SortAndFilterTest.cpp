/*
 * Checks the building blocks of sorting and filtering: the tables per list kind, the stored
 * settings, the comparers and the filters. A list kind leads to an asset type and a default key,
 * and the cache managers keep the chosen key, direction and switched-off categories for each kind.
 * A key then selects a comparer and a category selects a filter. A filter removes the assets of
 * its category and keeps the others, so it stands for something switched off.
 */
#include <gtest/gtest.h>

#include "app/TimeManager.h"
#include "outgame/deck/BuddyComparers.h"
#include "outgame/deck/BuddyFilters.h"
#include "outgame/deck/CharacterComparers.h"
#include "outgame/deck/CharacterFilters.h"
#include "outgame/deck/SortCacheData.h"
#include "outgame/deck/SoulbrandComparers.h"
#include "outgame/deck/SoulbrandFilters.h"
#include "tests/outgame/coreassets/CoreAssetsFixture.h"

namespace coreassets_test {
namespace {

using namespace OutGame;
using Key = SortDefine::SortCategory;
using Cache = SortDefine::SortCasheType;
using F = FilterDefine::FilterCategory;
using Type = GameDefine::CoreAssetType;

// Needs no player state, as it reads fixed tables. Kinds without an entry, even the invalid -3,
// must fall back to no key and to Buddy instead of failing.
TEST(SortDefineTest, DefaultsAndKindsByList) {
  struct Case {
    Cache cache;
    Key key;
    Type type;
  } cases[] = {
      {Cache::None, Key::None, Type::Buddy},
      {Cache::BuddyCoreAsset, Key::Obtained, Type::Buddy},
      {Cache::BuddyProfile, Key::Rarity, Type::Buddy},
      {Cache::SoulbrandModification, Key::Obtained, Type::Soulbrand},
      {Cache::SubSoulbrantDeckEditor, Key::Obtained, Type::Soulbrand},
      {Cache::CharacterCoreAsset, Key::Rarity, Type::Character},
      {Cache::CharacterDeckEditor, Key::Level, Type::Character},
      {Cache::UserSearch, Key::None, Type::Buddy},
      {static_cast<Cache>(-3), Key::None, Type::Buddy},
  };
  // The number after each check names the failing row, since all rows share these two lines.
  for (const auto& k : cases) {
    EXPECT_EQ(SortDefine::GetDefaultSortCategory(k.cache), k.key) << static_cast<int>(k.cache);
    EXPECT_EQ(SortDefine::GetCoreAssetTypeForSortCasheType(k.cache), k.type) << static_cast<int>(k.cache);
  }
  EXPECT_EQ(SortDefine::GetSortCasheTypeForCoreAsset(Type::Character), Cache::CharacterCoreAsset);
  EXPECT_EQ(SortDefine::GetSortCasheTypeForCoreAsset(Type::Buddy), Cache::BuddyCoreAsset);
  EXPECT_EQ(SortDefine::GetSortCasheTypeForCoreAsset(Type::Soulbrand), Cache::SoulbrandCoreAsset);
  EXPECT_EQ(SortDefine::GetSortCasheTypeForCoreAsset(Type::Unknown), Cache::None);
  EXPECT_EQ(SortDefine::GetSortCasheTypeForCommonCoreAssetList(Type::Buddy, false), Cache::BuddyProfile);
  EXPECT_EQ(SortDefine::GetSortCasheTypeForCommonCoreAssetList(Type::Buddy, true), Cache::BuddyDeckEditor);
  // An unknown type still offers three keys to sort by but no filter groups.
  EXPECT_EQ(SortDefine::GetSortCategories(Type::Unknown), (std::vector<Key>{Key::Obtained, Key::Rarity, Key::Level}));
  EXPECT_TRUE(FilterDefine::GetFilterGroups(Type::Unknown).empty());
  // Compares addresses: the group None has to return the rarity list itself, and an equal copy
  // would fail.
  EXPECT_EQ(&FilterDefine::GetFilterCategories(FilterDefine::FilterGroup::None), &FilterDefine::RarityFilterCategories());
}

// Adds nothing to the fixture; it gives these tests their own suite name.
class SortAndFilterTest : public CoreAssetsTest {};

TEST_F(SortAndFilterTest, CachesHandOutCopiesAndStoreWhatTheyAreGiven) {
  // Nothing has been stored for this kind yet, so the defaults come back: Level, descending.
  auto first = SortCacheDataManager::FindCacheData(Cache::CharacterDeckEditor);
  EXPECT_EQ(first->SelectedSortCategory(), Key::Level);
  EXPECT_FALSE(first->IsAscended());
  first->SetIsAscended(true);
  EXPECT_FALSE(SortCacheDataManager::FindCacheData(Cache::CharacterDeckEditor)->IsAscended()) << "a copy";
  // Edits count from here on. Since the pointer is stored and not a copy, later changes to first
  // reach the stored setting without another update, as the next lines show.
  SortCacheDataManager::UpdateCasheData(first);
  first->SetSelectedSortCategory(Key::Attack);
  EXPECT_EQ(SortCacheDataManager::FindCacheData(Cache::CharacterDeckEditor)->SelectedSortCategory(), Key::Attack)
      << "the object itself is stored";

  auto filter = FilterCacheDataManager::FindCacheData(Cache::SoulbrandCoreAsset);
  // The result tells whether the category is now off: Fire and Ice return true, and the second
  // Fire returns false because it is on again. That leaves Ice alone in the list.
  EXPECT_TRUE(filter->UpdateDisableFilterList(F::Fire));
  EXPECT_TRUE(filter->UpdateDisableFilterList(F::Ice));
  EXPECT_FALSE(filter->UpdateDisableFilterList(F::Fire));
  EXPECT_EQ(filter->DisableFilterList(), (std::vector<F>{F::Ice}));
  // The filter was edited but not handed to the manager, so the stored list is still empty.
  EXPECT_TRUE(FilterCacheDataManager::FindCacheData(Cache::SoulbrandCoreAsset)->DisableFilterList().empty());
  filter->UpdateDisableFilterList(FilterDefine::FilterGroup::None, true);
  // Ice was already off and is not added twice, otherwise there would be 11 entries.
  EXPECT_EQ(filter->DisableFilterList().size(), 10u) << "rarity 1-5 and the five elements";
  auto buddyFilter = FilterCacheDataManager::FindCacheData(Cache::BuddyCoreAsset);
  buddyFilter->UpdateDisableFilterList(FilterDefine::FilterGroup::None, true);
  EXPECT_EQ(buddyFilter->DisableFilterList().size(), 5u) << "a buddy list has no elements";
}

// Both attacks are 7, so ids 41 and 40 decide, and swapping the arguments has to flip the sign.
TEST_F(SortAndFilterTest, KeyComparersTieOnTheMasterId) {
  auto a = OwnBuddy("a", 41, 1, 10);
  auto b = OwnBuddy("b", 40, 1, 10);
  a->attack = b->attack = 7;
  const auto attack = BuddyComparers::SelectBuddyComparer(Key::Attack);
  EXPECT_GT(attack->Compare(*a, *b), 0);
  EXPECT_LT(attack->Compare(*b, *a), 0);
  // A key that does not apply to buddies yields a comparer that ties everything, without falling
  // back to the master id.
  EXPECT_EQ(BuddyComparers::SelectBuddyComparer(Key::CharacterGrowLevel)->Compare(*a, *b), 0) << "the empty comparer";

  auto w1 = OwnWeapon("w1", 510, 1, 10);
  auto w2 = OwnWeapon("w2", 500, 1, 10);
  w1->created_at = app::TimeManager::TryParseOrDefault("2030-01-01T00:00:00");
  const auto obtained = SoulbrandComparers::SelectSoulbrandComparer(Key::Obtained);
  // w2 has no time yet, so 510 against 500 decides. Once both are dated, January before February
  // outweighs the larger id.
  EXPECT_GT(obtained->Compare(*w1, *w2), 0) << "a missing time ties; the master id decides";
  w2->created_at = app::TimeManager::TryParseOrDefault("2030-02-01T00:00:00");
  EXPECT_LT(obtained->Compare(*w1, *w2), 0);
  EXPECT_EQ(SoulbrandComparers::SelectSoulbrandComparer(Key::CharacterGrowLevel)->Compare(*w1, *w2), 0);
  EXPECT_EQ(CharacterComparers::SelectCharacterComparer(Key::SoulbrandGrowLevel)->Compare(*OwnCharacter(10, 1, 1),
                                                                                          *OwnCharacter(11, 1, 1)),
            0);

  w1->level = INT32_MAX;
  w2->level = INT32_MIN;
  // A subtraction would wrap to -1 here and rank the highest level below the lowest.
  EXPECT_GT(SoulbrandComparers::SelectSoulbrandComparer(Key::Level)->Compare(*w1, *w2), 0) << "no wrap";
}

TEST_F(SortAndFilterTest, FiltersDropTheirCategoryButSparePlayerCharactersAndExemptWeapons) {
  std::vector<std::shared_ptr<EntityUserCharacter>> characters{OwnCharacter(1, 1, 1), OwnCharacter(10, 1, 1),
                                                                 OwnCharacter(11, 1, 1), OwnCharacter(12, 1, 1)};
  // Held on to so that it can be given back to character 10 and also lent to character 1.
  auto fixed10 = characters[1]->fixed_equip_weapon;
  characters[1]->fixed_equip_weapon = nullptr;
  EXPECT_EQ(CharacterFilters::SelelctFilter(F::Slash)->Filiter(characters).size(), 4u)
      << "without its fixed weapon a character is not judged by one";
  characters[1]->fixed_equip_weapon = fixed10;
  characters[0]->fixed_equip_weapon = fixed10;  // even a slashing one
  // Characters 10 and 1 now share the same slashing weapon, yet just 10 is dropped: the player's
  // character is spared. The others keep their order.
  auto kept = CharacterFilters::SelelctFilter(F::Slash)->Filiter(characters);
  ASSERT_EQ(kept.size(), 3u) << "10's fixed weapon slashes";
  EXPECT_EQ(kept[0]->mst_character_id, 1);
  EXPECT_EQ(kept[1]->mst_character_id, 11);
  EXPECT_EQ(CharacterFilters::SelelctFilter(F::Rarity_6)->Filiter(characters).size(), 3u);
  // A category without a filter of its own removes nothing.
  EXPECT_EQ(CharacterFilters::SelelctFilter(static_cast<F>(99))->Filiter(characters).size(), 4u);

  std::vector<std::shared_ptr<EntityUserWeapon>> weapons{OwnWeapon("f1", 500, 1, 1), OwnWeapon("f2", 501, 1, 1),
                                                          OwnWeapon("i1", 510, 1, 1)};
  // Exemption goes by the id of the owned weapon, not its master id. f1 and f2 are both fire, so
  // f1 goes while f2 and i1 stay; with a null list f2 goes too.
  const std::vector<std::string> exempt{"f2"};
  auto keptWeapons = SoulbrandFilters::SelelctFilter(F::Fire)->Filiter(weapons, &exempt);
  ASSERT_EQ(keptWeapons.size(), 2u);
  EXPECT_EQ(keptWeapons[0]->id, "f2");
  EXPECT_EQ(SoulbrandFilters::SelelctFilter(F::Fire)->Filiter(weapons, nullptr).size(), 1u);

  std::vector<std::shared_ptr<EntityUserBuddy>> buddies{OwnBuddy("b0", 40, 1, 1), OwnBuddy("b1", 41, 1, 1)};
  EXPECT_EQ(BuddyFilters::SelelctFilter(F::Fire)->Filiter(buddies).size(), 2u) << "buddies ignore elements";
  EXPECT_EQ(BuddyFilters::SelelctFilter(F::Rarity_5)->Filiter(buddies).size(), 1u);
}

}  // namespace
}  // namespace coreassets_test
