/*
 * Checks how NameUtility builds a text label from an id and looks it up, and where it answers with
 * something else. The fixture writes a small set of tables and loads them as Japanese, then
 * installs fake master data and a fake player that the tests change as they go. For most methods a
 * missing label comes back as itself, which lets one long table check label formats without
 * needing a text for each. The remaining tests cover fixed texts, the player's own name, the
 * tutorial flag, and lookups that give an empty string.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/text/GameTextManager.h"
#include "app/text/NameUtility.h"
#include "tests/app/TextTestSupport.h"
#include "tests/support/EngineTest.h"

namespace {

using Utility::NameUtility;
using Code = app::GameTextDef::LanguageCode;

class NameUtilityTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resources = std::make_unique<texttest::TempResources>();
    // Keys and texts are paired by position, so the two lists must keep the same length and order.
    // Adding a key that also appears as an expected label in the pattern test would break that
    // test, since the text would then come back in its place.
    resources->WriteTables({"nc0012", "nsb0042", "n_i_gem", "n_map_0007", "area_lock_text_1_00003", "m_m_normal",
                            "m_m_hard", "m_m_expert", "nm_0005", "ntm_0005"},
                           {"Character twelve", "Soulbrand group 42", "Gems", "Map seven", "Locked until ...", "NORMAL",
                            "HARD", "EXPERT", "Mission five", "Tutorial mission five"});
    // Has to follow the writing of the tables, because the lookups use what is loaded here.
    app::GameTextManager::Instance()->LoadTextDataFromResources(Code::ja);
    master = std::make_shared<texttest::FakeMaster>();
    player = std::make_shared<texttest::FakePlayer>();
    // The fixture keeps its own pointers to the fakes, so a test can change them after they are
    // installed and NameUtility sees the change.
    app::TextServices::SetMaster(master);
    app::TextServices::SetPlayer(player);
  }
  void TearDown() override {
    // The engine goes first and the temporary resources last, so the tables are still there while
    // the engine shuts down.
    EngineTest::TearDown();
    resources.reset();
  }

  std::unique_ptr<texttest::TempResources> resources;
  std::shared_ptr<texttest::FakeMaster> master;
  std::shared_ptr<texttest::FakePlayer> player;
};

// A label missing from the tables shows as itself, so the result names the label looked up.
TEST_F(NameUtilityTest, EveryPatternFormsItsLabel) {
  struct Case {
    std::function<std::string()> call;
    // Compared with a std::string, so the check is on the characters and not on the pointer.
    const char* label;
  };
  // Ids are padded with zeros to a width that depends on the label: 4 becomes 004 for items, while
  // 12 becomes 000012 for weapon passives. Labels with two numbers pad each by itself, as 301 and
  // 4 give 00301_04. Error codes and a few others are not padded, so -1 stays -1. In GetItemName
  // the first argument picks the pattern, so type 5 with id 1 gives ig_name_001; types 1, 2, 4 and
  // 10 are special and tested further down.
  const Case cases[] = {
      {[] { return NameUtility::GetCharacterName(7); }, "nc0007"},
      {[] { return NameUtility::GetCharacterName(123456); }, "nc123456"},  // more digits are written whole
      {[] { return NameUtility::GetBuddyName(3); }, "nb0003"},
      {[] { return NameUtility::GetSoulbrandName(3); }, "nsb0003"},
      {[] { return NameUtility::GetLocalItemName(4); }, "il_name_004"},
      {[] { return NameUtility::GetGrowItemName(4); }, "ig_name_004"},
      {[] { return NameUtility::GetMedalItemName(4); }, "imedal_name_004"},
      {[] { return NameUtility::GetTicketItemName(4); }, "it_name_004"},
      {[] { return NameUtility::GetMaterialItemName(4); }, "imate_name_004"},
      {[] { return NameUtility::GetBoostItemName(4); }, "ib_name_004"},
      {[] { return NameUtility::GetItemTypeName(8); }, "n_it_8"},
      {[] { return NameUtility::GetDivisionName(2); }, "n_div02"},
      {[] { return NameUtility::GetElementName(3); }, "n_element3"},
      {[] { return NameUtility::GetPhysicsElementName(1); }, "n_sbc1"},
      {[] { return NameUtility::GetPersonName(2); }, "nps0002"},
      {[] { return NameUtility::GetLongPersonName(2); }, "np0002"},
      {[] { return NameUtility::GetMonsterName(9); }, "vorrak_009"},
      {[] { return NameUtility::GetCharacterProfile(1); }, "cp_0001"},
      {[] { return NameUtility::GetCharacterSerif(1); }, "bd_qo_serif_0001"},
      {[] { return NameUtility::GetBuddySerif(1); }, "bd_buddy_serif_0001"},
      {[] { return NameUtility::GetWeaponSerif(1); }, "bd_weapon_serif_0001"},
      {[] { return NameUtility::GetSoulbrandGashaText(1); }, "gasha_soulbrand_text_00001"},
      {[] { return NameUtility::GetDividerGashaText(1); }, "gasha_divider_text_00001"},
      {[] { return NameUtility::GetCharacterGashaText(1); }, "gasha_qo_text_00001"},
      {[] { return NameUtility::GetMonsterProfile(1); }, "db_vorrak_profile_0001"},
      {[] { return NameUtility::GetMonsterCategory(1); }, "n_enemy_category_01"},
      {[] { return NameUtility::GetMonsterType(1); }, "n_enemy_type_01"},
      {[] { return NameUtility::GetBoostEffectName(2); }, "boost_effect_type_2"},
      {[] { return NameUtility::GetErrorCodeTitle(10900100); }, "ec_t_10900100"},
      {[] { return NameUtility::GetErrorCodeContent(-1); }, "ec_c_-1"},
      {[] { return NameUtility::GetBoostItemText(1); }, "ib_text_001"},
      {[] { return NameUtility::GetBoostItemShopText(1); }, "ib_exs_001"},
      {[] { return NameUtility::GetGrowItemText(1); }, "ig_text_001"},
      {[] { return NameUtility::GetGrowItemShopText(1); }, "ig_exs_001"},
      {[] { return NameUtility::GetMaterialItemText(1); }, "imate_text_001"},
      {[] { return NameUtility::GetMaterialItemShopText(1); }, "imate_exs_001"},
      {[] { return NameUtility::GetMedalItemText(1); }, "imedal_text_001"},
      {[] { return NameUtility::GetMedalItemShopText(1); }, "imedal_exs_001"},
      {[] { return NameUtility::GetTicketItemText(1); }, "it_text_001"},
      {[] { return NameUtility::GetTicketItemShopText(1); }, "it_exs_001"},
      {[] { return NameUtility::GetLocalItemText(1); }, "il_text_001"},
      {[] { return NameUtility::GetLocalItemShopText(1); }, "il_exs_001"},
      {[] { return NameUtility::GetSoulbrankItemShopText(1); }, "isb_exs_0001"},
      {[] { return NameUtility::GetItemListTabName(1); }, "i_tab_name_01"},
      {[] { return NameUtility::GetItemListCategoryName(1); }, "i_category_name_01"},
      {[] { return NameUtility::GetAbilityName(1); }, "ab_name_00001"},
      {[] { return NameUtility::GetAbilityDescription(1); }, "ab_text_00001"},
      {[] { return NameUtility::GetLinkSupportName(1); }, "ls_name_00001"},
      {[] { return NameUtility::GetLinkSupportDescription(301, 4); }, "ls_text_00301_04"},
      {[] { return NameUtility::GetBurstSkillName(1); }, "bs_name_00001"},
      {[] { return NameUtility::GetBurstSkillDescription(1); }, "bs_text_00001"},
      {[] { return NameUtility::GetWeaponPassiveAbilityName(12); }, "re_name_000012"},
      {[] { return NameUtility::GetWeaponPassiveAbilityDescription(12); }, "re_text_000012"},
      {[] { return NameUtility::GetWeaponPassiveCategory(1); }, "n_weapon_passive_skill_category_01"},
      {[] { return NameUtility::GetCharacterPassiveAbilityName(17); }, "cs_name_17"},
      {[] { return NameUtility::GetCharacterPassiveAbilityDescription(17); }, "cs_text_17"},
      {[] { return NameUtility::GetMonsterSkillName(12, 3); }, "es_name_00012_03"},
      {[] { return NameUtility::GetMonsterSkillDescription(12, 3); }, "es_text_00012_03"},
      {[] { return NameUtility::GetAreaNeme(1); }, "na_0001"},
      {[] { return NameUtility::GetMissionInfomation(1); }, "mission_info_0001"},
      {[] { return NameUtility::GetStory(1); }, "st0001"},
      {[] { return NameUtility::GetItemName(3, 1); }, "il_name_001"},
      {[] { return NameUtility::GetItemName(5, 1); }, "ig_name_001"},
      {[] { return NameUtility::GetItemName(6, 1); }, "imedal_name_001"},
      {[] { return NameUtility::GetItemName(7, 1); }, "it_name_001"},
      {[] { return NameUtility::GetItemName(8, 1); }, "imate_name_001"},
      {[] { return NameUtility::GetItemName(9, 1); }, "ib_name_001"},
      {[] { return NameUtility::GetItemName(11, 1); }, "nb0001"},
      {[] { return NameUtility::GetItemName(12, 1); }, "nc0001"},
  };
  // The cases carry no trace text, but a mismatch prints both strings, and the expected label is
  // enough to find the row.
  for (const Case& c : cases) EXPECT_EQ(c.call(), c.label);
}

TEST_F(NameUtilityTest, KnownLabelsGiveTheirTexts) {
  EXPECT_EQ(NameUtility::GetCharacterName(12), "Character twelve");
  // Type 12 leads to the same label as GetCharacterName, here nc0012.
  EXPECT_EQ(NameUtility::GetItemName(12, 12), "Character twelve");
  EXPECT_EQ(NameUtility::GetItemName(2, 999), "Gems");  // the id is not used
  EXPECT_EQ(NameUtility::GetMissionDifficulty(GameDefine::MissionDifficulty::Normal), "NORMAL");
  EXPECT_EQ(NameUtility::GetMissionDifficulty(GameDefine::MissionDifficulty::Hard), "HARD");
  EXPECT_EQ(NameUtility::GetMissionDifficulty(GameDefine::MissionDifficulty::Expert), "EXPERT");
  // A value without a label gives an empty string and not a label shown as text.
  EXPECT_EQ(NameUtility::GetMissionDifficulty(GameDefine::MissionDifficulty::Unknown), "");
}

TEST_F(NameUtilityTest, FixedTextsAndTheFallBacksOfItemNames) {
  // Types 1 and 4 give texts written in the code, so the tables have no part in them and the id is
  // ignored.
  EXPECT_EQ(NameUtility::GetItemName(1, 5), "EXP(要GameText更新)");
  EXPECT_EQ(NameUtility::GetItemName(4, 5), "SP(要GameText更新)");
  // 0 and 13 lie just outside the types 1 to 12 and give the fixed error text.
  EXPECT_EQ(NameUtility::GetItemName(0, 5), "アイテム名取得エラー");
  EXPECT_EQ(NameUtility::GetItemName(13, 5), "アイテム名取得エラー");
  // Type 10 takes one more step: the weapon id is looked up in the master data for its group, so
  // 1001 leads to 42 and then to the label nsb0042.
  master->weaponGroups[1001] = 42;
  EXPECT_EQ(NameUtility::GetItemName(10, 1001), "Soulbrand group 42");
  // A missing weapon row gives an empty string, unlike an unknown type, which gives the error
  // text.
  EXPECT_EQ(NameUtility::GetItemName(10, 1002), "");  // no such weapon row
}

TEST_F(NameUtilityTest, PersonOneIsThePlayer) {
  // Id 1 does not go through the tables, or the result would be a label such as nps0001; the name
  // is empty until the player has one.
  EXPECT_EQ(NameUtility::GetPersonName(1), "");  // before login
  player->name = "Rin";
  EXPECT_EQ(NameUtility::GetPersonName(1), "Rin");
  EXPECT_EQ(NameUtility::GetLongPersonName(1), "Rin");
  // With no player at all the result is the same as before login, so callers need no check of
  // their own.
  app::TextServices::SetPlayer(nullptr);
  EXPECT_EQ(NameUtility::GetPersonName(1), "");
}

TEST_F(NameUtilityTest, MissionNamesChangeLabelWhenTheTutorialIsDone) {
  // The label depends on the player's flag at the time of the call: ntm_0005 before the tutorial
  // is done and nm_0005 after, with no reload of the tables in between.
  EXPECT_EQ(NameUtility::GetMissionName(5), "Tutorial mission five");
  player->tutorialDone = true;
  EXPECT_EQ(NameUtility::GetMissionName(5), "Mission five");
}

TEST_F(NameUtilityTest, LockTextsAreEmptyWhenTheTablesLackThem) {
  EXPECT_EQ(NameUtility::GetAreaLockText(1, 3), "Locked until ...");
  // Area 2 has no text in the tables. Unlike the name lookups, lock texts do not fall back to the
  // label, so a missing one shows nothing on screen.
  EXPECT_EQ(NameUtility::GetAreaLockText(2, 3), "");
  EXPECT_EQ(NameUtility::GetMissionLockText(1, 3), "");
}

TEST_F(NameUtilityTest, MapNamesComeFromTheSecondPieceOfTheMissionsMap) {
  // The map string is split at underscores and the second piece is read as a number. Both
  // "map_7_night" and "map_0007" give 7, which is padded again to n_map_0007.
  master->missionMaps = {{1, "map_7_night"}, {2, "map_0007"}, {3, "forest"},         {4, "map_x"},
                         {5, "map__7"},      {6, "map_7a"},   {7, "map_99999999999"}};
  EXPECT_EQ(NameUtility::GetMapName(1), "Map seven");
  EXPECT_EQ(NameUtility::GetMapName(2), "Map seven");
  EXPECT_EQ(NameUtility::GetMapName(3), "");  // no second piece
  EXPECT_EQ(NameUtility::GetMapName(4), "");  // not a decimal number
  // In "map__7" the second piece is the empty one between the underscores, and the 7 is only the
  // third.
  EXPECT_EQ(NameUtility::GetMapName(5), "");  // an empty piece
  // The whole piece must be a number: "7a" is refused and not read as 7.
  EXPECT_EQ(NameUtility::GetMapName(6), "");
  EXPECT_EQ(NameUtility::GetMapName(7), "");  // beyond 32 bits
  EXPECT_EQ(NameUtility::GetMapName(8), "");  // no such mission
  // Without master data even a mission that worked above gives an empty name.
  app::TextServices::SetMaster(nullptr);
  EXPECT_EQ(NameUtility::GetMapName(1), "");
}

}  // namespace
