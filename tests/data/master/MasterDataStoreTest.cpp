/*
 * Binds hand-made groups to the MasterData store and checks the look-ups built from them. The
 * setters only hand over a group; the look-ups change when Reset builds them anew, so each test
 * binds first, resets next and reads last. Depending on the table, a look-up keeps one row per
 * key, a list of rows per key, a derived value or just a set of codes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/master/MasterData.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Master;

class MasterDataStoreTest : public engine::testing::EngineTest {};

TEST_F(MasterDataStoreTest, BeforeTheFirstResetThereAreNoMapsAfterItEmptyOnes) {
  // Before any Reset the accessors give null pointers, so code that runs this early has to check
  // them before use.
  EXPECT_FALSE(MasterData::Characters());
  EXPECT_FALSE(MasterData::Modifiers());
  EXPECT_FALSE(MasterData::UnicodeBlackListSet());
  MasterData::Reset();  // no group ever bound
  ASSERT_TRUE(MasterData::Characters());
  EXPECT_TRUE(MasterData::Characters()->empty());
  EXPECT_TRUE(MasterData::InterruptDescriptions()->empty());
  EXPECT_TRUE(MasterData::UnicodeBlackListSet()->empty());
  // A key that is not there gives null instead of failing.
  EXPECT_EQ(MasterData::Weapons()->Get(1), nullptr);
}

TEST_F(MasterDataStoreTest, ListsKeepRowOrderAndInterruptDescriptionsSortStably) {
  auto interrupts = std::make_shared<Master::InterruptDescription>();
  int id = 0;
  // The rows get ids 1 to 4 with priorities 3, 1, 3, 2 and share display_id 9, so they land in one
  // list. Sorted by priority that is 2, 4, 1, 3: rows 1 and 3 are equal and stay in the order they
  // were added.
  for (int priority : {3, 1, 3, 2}) {
    auto row = std::make_shared<mst_interrupt_description>();
    row->id = ++id;
    row->display_id = 9;
    row->priority = priority;
    interrupts->mst_interrupt_description.push_back(row);
  }
  auto bonus = std::make_shared<Master::LoginBonus>();
  // Three rows under the same id 4 must all survive, in the order added.
  for (const char* file : {"a.png", "b.png", "c.png"}) {
    auto row = std::make_shared<mst_login_bonus_images>();
    row->id = 4;
    row->file_name = file;
    bonus->mst_login_bonus_images.push_back(row);
  }
  MasterData::SetInterruptDescription(interrupts);
  MasterData::SetLoginBonus(bonus);
  MasterData::Reset();
  const auto& list = MasterData::InterruptDescriptions()->Get(9);
  ASSERT_EQ(list.size(), 4u);
  std::vector<int> ids;
  for (const auto& row : list) ids.push_back(row->id);
  EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 3}));
  const auto& images = MasterData::LoginBonusImages()->Get(4);
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[2]->file_name, "c.png");
  EXPECT_EQ(images[0], bonus->mst_login_bonus_images[0]);  // shared, not copied
}

TEST_F(MasterDataStoreTest, PairKeysModifiersEmotesAndTheBlacklist) {
  auto skill = std::make_shared<Master::Skill>();
  auto set = std::make_shared<mst_character_skill_sets>();
  set->mst_character_id = 3;
  set->grow_rank = 2;
  skill->mst_character_skill_sets.push_back(set);
  auto weapon = std::make_shared<Master::Weapon>();
  int wid = 100;
  // Weapons 101, 102 and 103 belong to groups 1, 2 and 3. Group 2 is the one whose use_type is not
  // 4, which is what the modifier checks below turn on.
  for (auto [group, useType, rarity] : {std::tuple{1, 4, 2}, std::tuple{2, 1, 3}, std::tuple{3, 4, 5}}) {
    auto g = std::make_shared<mst_weapon_groups>();
    g->id = group;
    g->use_type = useType;
    g->rarity = rarity;
    weapon->mst_weapon_groups.push_back(g);
    auto w = std::make_shared<mst_weapons>();
    w->id = ++wid;
    w->mst_weapon_group_id = group;
    weapon->mst_weapons.push_back(w);
  }
  auto scenario = std::make_shared<Master::Scenario>();
  for (auto [eid, name] : {std::pair{5, "smile"}, std::pair{6, "angry"}}) {
    auto e = std::make_shared<mst_scenario_emote>();
    e->id = eid;
    e->emote_name = name;
    scenario->mst_scenario_emote.push_back(e);
  }
  auto unicode = std::make_shared<Master::UnicodeList>();
  auto code = std::make_shared<mst_unicode_blacklist>();
  code->code = 0xe38182u;
  unicode->mst_unicode_blacklist.push_back(code);
  MasterData::SetSkill(skill);
  MasterData::SetWeapon(weapon);
  MasterData::SetScenario(scenario);
  MasterData::SetUnicodeList(unicode);
  MasterData::Reset();

  // The key is character first, rank second: (3, 2) finds the set and (2, 3) does not.
  EXPECT_EQ(MasterData::CharacterSkillSets()->Get(std::pair{3, 2}), set);
  EXPECT_EQ(MasterData::CharacterSkillSets()->Get(std::pair{2, 3}), nullptr);
  // This reference does not keep the map alive, so it must not be used across another Reset, which
  // replaces the map.
  const auto& modifiers = *MasterData::Modifiers();
  // Maps a rarity to a weapon id, and only for the groups with use_type 4: rarity 2 gives 101 and
  // rarity 5 gives 103, while weapon 102 gets no entry.
  EXPECT_EQ(modifiers.size(), 2u);
  EXPECT_EQ(modifiers.Get(Rarity::RARITY_2), 101);
  EXPECT_EQ(modifiers.Get(Rarity::RARITY_5), 103);
  EXPECT_FALSE(modifiers.contains(Rarity::RARITY_3));
  const auto& ids = *MasterData::ScenarioEmoteIconIds();
  // The same emote rows are reachable both ways, from name to id here and from id to row below.
  EXPECT_EQ(ids.Get("smile"), 5);
  EXPECT_EQ(ids.Get("angry"), 6);
  EXPECT_EQ(MasterData::ScenarioEmoteIcons()->Get(6)->emote_name, "angry");
  EXPECT_TRUE(MasterData::UnicodeBlackListSet()->contains(0xe38182u));
}

TEST_F(MasterDataStoreTest, EveryResetMakesNewMapsOldOnesKeepTheirRows) {
  auto person = std::make_shared<Master::Person>();
  auto c = std::make_shared<mst_characters>();
  c->id = 1;
  person->mst_characters.push_back(c);
  MasterData::SetPerson(person);
  MasterData::Reset();
  // Holding the old map keeps its rows readable, and it also makes the comparison below sound,
  // since the new map cannot take the address of one that still lives.
  auto before = MasterData::Characters();
  auto next = std::make_shared<Master::Person>();
  MasterData::SetPerson(next);
  MasterData::Reset();
  EXPECT_NE(MasterData::Characters(), before);
  EXPECT_TRUE(MasterData::Characters()->empty());
  EXPECT_EQ(before->Get(1), c);
  // Entries enumerate in the order they were added.
  auto ordered = std::make_shared<Master::Person>();
  // The ids are deliberately out of order, so a map that sorts its keys would give 2, 5, 9 and
  // fail.
  for (int id : {5, 2, 9}) {
    auto row = std::make_shared<mst_characters>();
    row->id = id;
    ordered->mst_characters.push_back(row);
  }
  MasterData::SetPerson(ordered);
  MasterData::Reset();
  std::vector<int> keys;
  for (const auto& [key, row] : *MasterData::Characters()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<int>{5, 2, 9}));
}

TEST_F(MasterDataStoreTest, AGroupUnboundAgainGivesEmptyLookUpsAndBoundAgainItsRows) {
  auto person = std::make_shared<Master::Person>();
  auto c = std::make_shared<mst_characters>();
  c->id = 7;
  person->mst_characters.push_back(c);
  auto unicode = std::make_shared<Master::UnicodeList>();
  auto code = std::make_shared<mst_unicode_blacklist>();
  code->code = 0xe38182u;
  unicode->mst_unicode_blacklist.push_back(code);
  // Starts from a store with maps but no groups, so the first pass goes from never bound to bound
  // and the second from unbound to bound again.
  MasterData::Reset();
  for (int pass = 0; pass < 2; ++pass) {
    MasterData::SetPerson(person);
    MasterData::SetUnicodeList(unicode);
    MasterData::Reset();
    auto bound = MasterData::Characters();
    EXPECT_EQ(bound->Get(7), c) << "pass " << pass;
    EXPECT_TRUE(MasterData::UnicodeBlackListSet()->contains(0xe38182u)) << "pass " << pass;
    // Null is a valid argument and unbinds the group. The look-ups still hold its rows until the
    // Reset below.
    MasterData::SetPerson(nullptr);
    MasterData::SetUnicodeList(nullptr);
    MasterData::Reset();
    EXPECT_TRUE(MasterData::Characters()->empty()) << "pass " << pass;
    EXPECT_TRUE(MasterData::Buddies()->empty()) << "pass " << pass;
    EXPECT_TRUE(MasterData::UnicodeBlackListSet()->empty()) << "pass " << pass;
    EXPECT_EQ(bound->Get(7), c) << "the earlier look-up keeps its rows";
  }
}

// Each mission list with rows fills its own table, whichever the others hold; a list without
// rows leaves its table empty.
TEST_F(MasterDataStoreTest, EachMissionListWithRowsFillsItsOwnTableAndOnlyThatOne) {
  using Fill = void (*)(Master::Mission&);
  // Each entry adds one default row to one list. The position in this vector is the index of the
  // table expected to grow.
  const std::vector<Fill> fills = {
      [](Master::Mission& m) { m.mst_monsters.push_back(std::make_shared<mst_monsters>()); },
      [](Master::Mission& m) { m.mst_waves.push_back(std::make_shared<mst_waves>()); },
      [](Master::Mission& m) { m.mst_areas.push_back(std::make_shared<mst_areas>()); },
      [](Master::Mission& m) { m.mst_missions.push_back(std::make_shared<mst_missions>()); },
      [](Master::Mission& m) { m.mst_monster_skills.push_back(std::make_shared<mst_monster_skills>()); },
      [](Master::Mission& m) { m.mst_monster_skill_groups.push_back(std::make_shared<mst_monster_skill_groups>()); },
      [](Master::Mission& m) { m.mst_monster_categories.push_back(std::make_shared<mst_monster_categories>()); },
  };
  // Must name the tables in the same order as the fills above, as the two are compared by
  // position.
  const auto sizes = [] {
    return std::vector<size_t>{MasterData::MissionMonsters()->size(),          MasterData::MissionWaves()->size(),
                               MasterData::MissionAreas()->size(),             MasterData::Missions()->size(),
                               MasterData::MissionMonsterSkills()->size(),     MasterData::MissionMonsterSkillGroups()->size(),
                               MasterData::MissionMonsterCategories()->size()};
  };
  for (size_t filled = 0; filled < fills.size(); ++filled) {
    // A new mission each time, so no row from the previous round is carried over.
    auto mission = std::make_shared<Master::Mission>();
    fills[filled](*mission);
    MasterData::SetMission(mission);
    MasterData::Reset();
    // With filled = 2, for example, the sizes must be 0, 0, 1, 0, 0, 0, 0: the area row shows up
    // in its own table and in no other.
    std::vector<size_t> expected(fills.size(), 0);
    expected[filled] = 1;
    EXPECT_EQ(sizes(), expected) << "list " << filled;
  }
  // A bound mission with empty lists, which is a different case from no mission at all, must clear
  // the row left by the last round.
  MasterData::SetMission(std::make_shared<Master::Mission>());
  MasterData::Reset();
  EXPECT_EQ(sizes(), std::vector<size_t>(fills.size(), 0)) << "a mission without rows";
}

TEST_F(MasterDataStoreTest, ADuplicateKeyKeepsTheFirstRowAndTheListKeepsBoth) {
  auto person = std::make_shared<Master::Person>();
  // Both rows have id 4; the rarity tells which of them the look-up kept.
  for (int rarity : {2, 5}) {
    auto row = std::make_shared<mst_characters>();
    row->id = 4;
    row->rarity = rarity;
    person->mst_characters.push_back(row);
  }
  MasterData::SetPerson(person);
  MasterData::Reset();
  EXPECT_EQ(MasterData::Characters()->size(), 1u);
  // The first row added wins, and the later one with rarity 5 does not overwrite it.
  EXPECT_EQ(MasterData::Characters()->Get(4)->rarity, 2);
  // Only the look-up drops the duplicate. The bound group is left untouched and still has both
  // rows.
  EXPECT_EQ(MasterData::Person()->mst_characters.size(), 2u);
}

}  // namespace
