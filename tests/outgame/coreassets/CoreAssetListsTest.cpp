/*
 * Checks which entries the list builders return and in what order, for owned assets, given records
 * and the encyclopedia. Sort and filter settings are stored per list kind in the cache managers
 * first, and a list made for that kind then follows them. MakeContentsList by type gives a
 * sequence whose entries are made when it is walked, so decks changed in between are seen.
 * Encyclopedia lists start from master rows instead of the player's records.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/TimeManager.h"
#include "outgame/deck/SortCacheData.h"
#include "tests/outgame/coreassets/CoreAssetsFixture.h"
#include "tests/support/GoldenFile.h"

namespace coreassets_test {
namespace {

using OutGame::FilterCacheDataManager;
using OutGame::FilterDefine;
using OutGame::SortCacheDataManager;
using OutGame::SortDefine;
using Use = CoreAssetContent::ForUse;
using Type = GameDefine::CoreAssetType;
using Cache = SortDefine::SortCasheType;
using Key = SortDefine::SortCategory;
using Filter = FilterDefine::FilterCategory;

// An entry holding none of the four record kinds is the empty slot of a deck list. Characters have
// no record id, so their master id is printed in its place: weapon wb starts "wb m510", character
// 12 starts "12 m12".
std::string Line(const CoreAssetContent::Ptr& e) {
  if (!e->character() && !e->buddy() && !e->soulbrand() && !e->medal()) return "(empty slot)";
  std::ostringstream out;
  out << (e->id().empty() ? std::to_string(e->masterID()) : e->id()) << " m" << e->masterID() << " r"
      << static_cast<int>(e->rarity()) << " lv" << e->level();
  return out.str();
}

std::string Lines(const std::vector<CoreAssetContent::Ptr>& list) {
  std::string out;
  for (const auto& e : list) out += "  " + Line(e) + "\n";
  return out;
}

// Changes the key and direction of the setting already remembered for this list kind, then hands
// it back to the manager. It stays in force for later lists of that kind.
void SetSort(Cache cache, Key key, bool ascending) {
  auto sort = SortCacheDataManager::FindCacheData(cache);
  sort->SetSelectedSortCategory(key);
  sort->SetIsAscended(ascending);
  SortCacheDataManager::UpdateCasheData(sort);
}

// Takes the categories to switch off, not those to keep. It starts from a new filter object, so
// categories switched off by an earlier call are not carried over.
void SetFilters(Cache cache, std::vector<Filter> off) {
  auto filter = std::make_shared<OutGame::FilterCacheData>(cache);
  filter->UpdateDisableFilterList(off, true);
  FilterCacheDataManager::UpdateCasheData(filter);
}

class CoreAssetListsTest : public CoreAssetsTest {
 protected:
  void SetUp() override {
    CoreAssetsTest::SetUp();
    // Weapons with distinct obtained times, levels and rarities; two copies of master 500.
    const char* days[] = {"2030-01-05T00:00:00", "2030-01-01T00:00:00", "2030-01-03T00:00:00", "2030-01-02T00:00:00",
                          "2030-01-04T00:00:00"};
    const std::tuple<const char*, int, int> weapons[] = {
        {"wa", 500, 3}, {"wb", 510, 9}, {"wc", 520, 5}, {"wd", 500, 1}, {"we", 501, 7}};
    // Pairs weapons with days by index. Newest first is wa, we, wc, wd, wb and highest level first
    // is wb, we, wc, wa, wd, so a list sorted by the wrong key cannot pass for the right one.
    for (int i = 0; i < 5; ++i) {
      auto [id, master, level] = weapons[i];
      // The returned record is the one already given to the player's map, so a time set afterwards
      // still reaches the lists.
      OwnWeapon(id, master, level, 50)->created_at = app::TimeManager::TryParseOrDefault(days[i]);
    }
    // Added in neither id nor level order, so a list that merely keeps the held order is noticed.
    OwnCharacter(12, 40, 50);
    OwnCharacter(1, 5, 50);
    OwnCharacter(10, 30, 50);
    OwnCharacter(11, 20, 50);
  }
  // A null sequence becomes an empty vector here, so tests about unsupported types call
  // MakeContentsList themselves. Ids in exempt stay in the list although a filter would drop them.
  static std::vector<CoreAssetContent::Ptr> List(Type type, Use use, Cache cache,
                                                 std::optional<std::vector<std::string>> exempt = std::nullopt) {
    auto seq = CoreAssetContent::MakeContentsList(type, use, cache, Cond::None, std::move(exempt));
    return seq ? seq->ToList() : std::vector<CoreAssetContent::Ptr>{};
  }
};

// The order of one collection under the settings each list kind may remember.
TEST_F(CoreAssetListsTest, OrderingOfTheFixtureCollection) {
  std::ostringstream out;
  out << "weapons, core-asset default (obtained, descending)\n"
      << Lines(List(Type::Soulbrand, Use::Ordinary, Cache::SoulbrandCoreAsset));
  // Settings carry over from one section to the next, so moving a section changes the golden text.
  // Here wa, wd and we tie at rarity 4.
  SetSort(Cache::SoulbrandCoreAsset, Key::Rarity, true);
  out << "weapons, rarity ascending (ties by master id)\n" << Lines(List(Type::Soulbrand, Use::Ordinary, Cache::SoulbrandCoreAsset));
  SetSort(Cache::SoulbrandCoreAsset, Key::Level, false);
  out << "weapons, level descending\n" << Lines(List(Type::Soulbrand, Use::Ordinary, Cache::SoulbrandCoreAsset));
  // Rarity 4 drops wa, wd and we, and crush drops wc, which leaves wb. The exemption in the next
  // section brings wd back.
  SetFilters(Cache::SoulbrandCoreAsset, {Filter::Rarity_4, Filter::Crush});
  out << "weapons, level descending without rarity 4 and crush\n"
      << Lines(List(Type::Soulbrand, Use::Ordinary, Cache::SoulbrandCoreAsset));
  out << "  ... with wd exempt\n" << Lines(List(Type::Soulbrand, Use::Ordinary, Cache::SoulbrandCoreAsset, {{"wd"}}));
  // A different list kind with its own settings, so the sort and filters set above do not reach
  // it.
  out << "weapons for a deck (material picker, default)\n" << Lines(List(Type::Soulbrand, Use::Deck, Cache::SoulbrandMaterial));
  out << "characters, core-asset default (rarity, descending; player first)\n"
      << Lines(List(Type::Character, Use::Ordinary, Cache::CharacterCoreAsset));
  out << "characters for a deck (level, descending)\n" << Lines(List(Type::Character, Use::Deck, Cache::CharacterDeckEditor));
  // Character 10 goes because its fixed weapon is fire. Character 1 has rarity 3 and would go as
  // well, but the player character is kept.
  SetFilters(Cache::CharacterDeckEditor, {Filter::Fire, Filter::Rarity_3});
  out << "characters for a deck without fire and rarity 3 (the player character stays)\n"
      << Lines(List(Type::Character, Use::Deck, Cache::CharacterDeckEditor));
  engine::testing::ExpectGoldenFile(out.str(), std::string(GAME_SOURCE_DIR) + "/tests/outgame/data/coreasset_lists.golden.txt");
}

TEST_F(CoreAssetListsTest, ADeckListStartsEmptyThenThePlayerCharacterThenTheOthers) {
  const auto list = List(Type::Character, Use::Deck, Cache::CharacterDeckEditor);
  // Four characters plus the empty entry at the front. The player character comes second in spite
  // of having the lowest level, 5.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0]->character(), nullptr);
  EXPECT_EQ(list[0]->type(), Type::Character);
  EXPECT_EQ(list[1]->masterID(), 1);
  EXPECT_EQ(list[2]->masterID(), 12) << "level 40 first";
  EXPECT_EQ(list[3]->masterID(), 10);
  EXPECT_EQ(list[4]->masterID(), 11);
}

TEST_F(CoreAssetListsTest, ByItemTypeTheOrdinaryCharacterListLeavesThePlayerCharacterOut) {
  // Asking by master item type differs from asking by core-asset type: the latter keeps the player
  // character in its ordinary list.
  auto ordinary = CoreAssetContent::MakeContentsList(GameDefine::MasterItemType::Characters, Use::Ordinary,
                                                     Cache::CharacterCoreAsset, Cond::None);
  ASSERT_TRUE(ordinary);
  for (const auto& e : ordinary->ToList()) EXPECT_NE(e->masterID(), 1);
  auto deck = CoreAssetContent::MakeContentsList(GameDefine::MasterItemType::Characters, Use::Deck,
                                                 Cache::CharacterDeckEditor, Cond::None);
  // Index 1, because index 0 is the empty slot.
  EXPECT_EQ(deck->ToList()[1]->masterID(), 1);
  // A type with no list gives a null sequence rather than an empty one, so callers have to check
  // before walking it.
  EXPECT_FALSE(CoreAssetContent::MakeContentsList(GameDefine::MasterItemType::Coins, Use::Ordinary, Cache::None, Cond::None));
  EXPECT_FALSE(CoreAssetContent::MakeContentsList(Type::Unknown, Use::Ordinary, Cache::None, Cond::None));
}

TEST_F(CoreAssetListsTest, MedalsComeInHeldOrderWithTheirCounts) {
  // Id 7 goes in before id 2, so sorting by id would turn the result round.
  User::medalItems()->TryAdd(7, 3);
  User::medalItems()->TryAdd(2, 9);
  auto medals = CoreAssetContent::MakeContentsList(GameDefine::MasterItemType::Medals, Use::Ordinary, Cache::None, Cond::Unselectable);
  ASSERT_TRUE(medals);
  const auto list = medals->ToList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0]->isMedal());
  EXPECT_EQ(list[0]->masterID(), 7);
  EXPECT_EQ(list[0]->amount(), 3);
  EXPECT_EQ(list[1]->masterID(), 2);
}

TEST_F(CoreAssetListsTest, EachWalkMakesFreshEntriesAndReadsTheDecksOfThatMoment) {
  // Made once and walked twice. The first walk happens while no deck numbers are set, so Equipped
  // is asked for but applies to nothing.
  auto seq = CoreAssetContent::MakeContentsList(Type::Soulbrand, Use::Ordinary, Cache::SoulbrandCoreAsset, Cond::Equipped);
  ASSERT_TRUE(seq);
  const auto before = seq->ToList();
  for (const auto& e : before) EXPECT_EQ(e->unselectableReason(), Cond::None);
  Deck(2)->EditSoulbrand("wc");
  selections->numbers = std::vector<int>{2};
  const auto after = seq->ToList();
  // The first list is still alive here, so its addresses cannot have been reused and different
  // pointers do mean different entries.
  EXPECT_NE(before[0].get(), after[0].get());
  int equipped = 0;
  for (const auto& e : after) equipped += e->unselectableReason() == Cond::Equipped;
  EXPECT_EQ(equipped, 1);
}

TEST_F(CoreAssetListsTest, StoredWeaponsAndGivenRecordsKeepTheirOrder) {
  // These records are not added to the player's weapons. Their ids and master ids run against each
  // other, and the second list is given in reverse, so the order can only come from the argument.
  auto a = std::make_shared<EntityUserWeapon>();
  a->id = "s1";
  a->mst_weapon_id = 520;
  auto b = std::make_shared<EntityUserWeapon>();
  b->id = "s0";
  b->mst_weapon_id = 500;
  const auto stored = CoreAssetContent::MakeStoredContentsList({a, b});
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0]->id(), "s1");
  EXPECT_EQ(stored[1]->unselectableConditions(), Cond::None);
  const auto given = CoreAssetContent::MakeContentsList(std::vector<std::shared_ptr<EntityUserWeapon>>{b, a}, Cond::Locked);
  EXPECT_EQ(given[0]->id(), "s0");
  EXPECT_EQ(given[0]->unselectableConditions(), Cond::Locked);
}

TEST_F(CoreAssetListsTest, TheEncyclopediaListsReleasedRowsAtFullGrowth) {
  auto characters = CoreAssetContent::MakeContentsDataList(Type::Character, Cond::DataBase | Cond::Equipped)->ToList();
  std::vector<int32_t> ids;
  for (const auto& e : characters) ids.push_back(e->masterID());
  // The player character leads, followed by rarity 6, 5 and 4.
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 11, 10, 12})) << "13 opens in the future";
  EXPECT_EQ(characters[1]->level(), characters[1]->levelLimit()) << "fully grown";
  // Equipped was asked for too, but no deck numbers are set, so only DataBase remains as the
  // reason.
  for (const auto& e : characters) EXPECT_EQ(e->unselectableReason(), Cond::DataBase);

  auto weapons = CoreAssetContent::MakeContentsDataList(Type::Soulbrand, Cond::DataBase)->ToList();
  ids.clear();
  for (const auto& e : weapons) ids.push_back(e->masterID());
  // Ordered by rarity 6, 4 and 2. Weapon 500 gives way to 501, the later form in the same group,
  // and 530 is left out because its group has character category 2.
  EXPECT_EQ(ids, (std::vector<int32_t>{520, 501, 510})) << "last forms only, no non-player weapon";
  EXPECT_TRUE(weapons[0]->id().empty());
  EXPECT_TRUE(*weapons[1] == *weapons[1]);

  auto buddies = CoreAssetContent::MakeContentsDataList(Type::Buddy, Cond::None)->ToList();
  ASSERT_EQ(buddies.size(), 2u);
  EXPECT_EQ(buddies[0]->masterID(), 41);
  // The level comes from the skill_level_limit of 7 that the fixture puts on each buddy row.
  EXPECT_EQ(buddies[0]->buddy()->skill_level, 7);
  EXPECT_FALSE(CoreAssetContent::MakeContentsDataList(Type::Unknown, Cond::None));
}

TEST_F(CoreAssetListsTest, AReleaseTimeThatHasPassedListsTheCharacter) {
  // The last row is character 13, so this relies on the fixture adding it after the others. Apply
  // must follow each edit to put the changed rows into use.
  person->mst_characters.back()->opened_at = "2000-01-01T00:00:00";
  Apply();
  auto characters = CoreAssetContent::MakeContentsDataList(Type::Character, Cond::DataBase)->ToList();
  EXPECT_EQ(characters.size(), 5u);
  person->mst_characters.back()->opened_at = "not a date";
  Apply();
  EXPECT_EQ(CoreAssetContent::MakeContentsDataList(Type::Character, Cond::DataBase)->ToList().size(), 5u)
      << "an unreadable time counts as released";
}

}  // namespace
}  // namespace coreassets_test
