/*
 * Builds CommonDetailContentData from owned records, master rows and item rows, and checks the
 * values a detail view would show. SetUp puts the player, the growth tables and the player's name
 * into their service slots, then fills the master fixture and binds it; a test that adds rows
 * binds again before it reads them. Stats are stored in hundredths and shown as whole numbers with
 * the rest cut off. For a master row, a second argument of true asks for the maximum level.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "app/text/IPlayerTextSource.h"
#include "app/text/NameUtility.h"
#include "app/text/TextServices.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/QoIconTestSupport.h"
#include "ui/CommonDetailContentData.h"
#include "ui/IGrowthParameterTables.h"

namespace {

using qoicon_test::EntityUserBuddy;
using qoicon_test::EntityUserCharacter;
using qoicon_test::EntityUserWeapon;
using ui::CommonDetailContentData;
using ui::DeckParameterCalculator;
using Utility::NameUtility;
using GameDefine::MasterItemType;

// The limit tables are read at rarity minus one and the increase tables at the grow limit. A
// character of rarity 3 and grow limit 2 gets 40 + 10 = 50, and a weapon with the same two values
// gets 30 + 8 = 38. The vectors can be changed, so a test can put extreme values in before it
// installs the tables.
struct FakeTables : ui::IGrowthParameterTables {
  std::vector<int32_t> character{20, 30, 40, 50, 60, 70}, characterIncrease{0, 5, 10, 15, 20};
  std::vector<int32_t> soulbrand{10, 20, 30, 40, 50, 60}, soulbrandIncrease{0, 4, 8, 12, 16};
  const std::vector<int32_t>& characterLevelLimitTable() const override { return character; }
  const std::vector<int32_t>& characterLevelLimitIncreasingTable() const override { return characterIncrease; }
  const std::vector<int32_t>& soulbrandLevelLimitTable() const override { return soulbrand; }
  const std::vector<int32_t>& soulbrandLevelLimitIncreasingTable() const override { return soulbrandIncrease; }
};

// This name is expected for character 1; character 5 takes its name from the text tables.
struct PlayerName : app::IPlayerTextSource {
  std::optional<std::string> Name() const override { return "Rin"; }
  bool IsTutorialDone() const override { return true; }
};

class CommonDetailContentDataTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Kept as a member because tests change the player's gender and weapons after setup.
    player = std::make_shared<qoicon_test::FakePlayer>();
    app::ServiceSlot<QoUI::IPlayerAssets>::Set(player);
    app::ServiceSlot<ui::IGrowthParameterTables>::Set(std::make_shared<FakeTables>());
    app::TextServices::SetPlayer(std::make_shared<PlayerName>());

    // A character (id 5) with a fixed weapon (id 50), two skill slots of four, one passive.
    auto chara = master.Character(5, 3);
    chara->grow_rank_limit = 2;
    chara->base_vitality = 10000;
    chara->increment_vitality = 250;
    // Chosen to show where the rounding happens. 5050 gives 50 and the fixed weapon's 250 gives 2,
    // so 52 is expected; adding first would give 5300 and so 53. Defence works the same way: 199
    // and 99 give 1 + 0, not 2.
    chara->base_attack = 5050;
    chara->base_defense = 199;
    chara->critical_pow = 150;
    chara->critical_rate = 7;
    chara->resist_fire = 1;
    chara->resist_ice = 2;
    chara->resist_thunder = 3;
    chara->resist_god = 4;
    chara->division_id = 9;
    chara->gender = 2;
    chara->fixed_equip_weapon_id = 50;
    auto [fixed, fixedGroup] = master.Weapon(50, 2);
    fixedGroup->base_vitality = 500;
    fixedGroup->base_attack = 250;
    fixedGroup->base_defense = 99;
    auto set = std::make_shared<Master::mst_character_skill_sets>();
    set->mst_character_id = 5;
    // The skill set is found by character and grow rank together. Only rank 1 has one, which the
    // tests with ranks 0 and 3 rely on.
    set->grow_rank = 1;
    set->mst_character_skill_id_slot1 = 11;
    // Slot 2 is left out on purpose between two filled slots, so that skipping an empty slot can
    // be told from stopping at it.
    set->mst_character_skill_id_slot3 = 12;
    master.skill->mst_character_skill_sets.push_back(set);
    // The skill type ends up as the entry's icon_id and the cool time as its number, so 11 gives 2
    // and 3, and 12 gives 4 and 5.
    for (auto [skillId, type, cool] : {std::tuple{11, 2, 3}, std::tuple{12, 4, 5}}) {
      auto skill = std::make_shared<Master::mst_character_skills>();
      skill->id = skillId;
      skill->skill_type_id = type;
      skill->cool_time = cool;
      master.skill->mst_character_skills.push_back(skill);
    }
    auto passives = std::make_shared<Master::mst_character_passive_skill_sets>();
    passives->mst_character_id = 5;
    passives->mst_character_skill_id_slot1 = 21;
    passives->mst_character_skill_id_slot2 = 22;  // no such row
    master.skill->mst_character_passive_skill_sets.push_back(passives);
    auto passive = std::make_shared<Master::mst_character_passive_skills>();
    passive->id = 21;
    master.skill->mst_character_passive_skills.push_back(passive);

    // The player character.
    auto pc = master.Character(1, 1);
    // Differs from the Female gender that a later test gives the player, so that test can tell
    // which of the two is shown.
    pc->gender = 1;

    // A weapon (id 70) of rarity 3 and grow limit 2 with a burst skill and one passive skill.
    auto [weapon, group] = master.Weapon(70, 3);
    group->grow_level_limit = 2;
    group->base_vitality = 1000;
    group->increment_vitality = 100;
    group->base_attack = 2000;
    group->base_defense = 300;
    group->mst_weapon_skill_id = 77;
    group->physics_element_type = 2;
    group->element_type = 3;
    group->form_type = 205;
    // Only the second passive slot is filled, so reading must go on past an empty first slot.
    weapon->mst_weapon_passive_skill_id2 = 31;
    auto wps = std::make_shared<Master::mst_weapon_passive_skills>();
    wps->id = 31;
    master.skill->mst_weapon_passive_skills.push_back(wps);

    // Buddies: 40 with a skill of type 2 (hides the element), 41 with a skill of type 1.
    auto buddy = master.Buddy(40, 3, 400);
    buddy->skill_level_limit = 5;
    buddy->base_vitality = 3000;
    buddy->increment_vitality = 100;
    buddy->element_type = 2;
    buddy->physics_element_type = 1;
    // The type of the buddy's skill decides whether the buddy's element types are shown.
    master.BuddySkill(400, 2);
    auto plain = master.Buddy(41, 2, 401);
    plain->element_type = 4;
    plain->physics_element_type = 3;
    master.BuddySkill(401, 1);
    master.Bind();
  }

  qoicon_test::MasterFixture master;
  std::shared_ptr<qoicon_test::FakePlayer> player;
};

TEST_F(CommonDetailContentDataTest, AnOwnedCharacterShowsItsStoredStatsOverAHundredPlusItsFixedWeapon) {
  EntityUserCharacter record;
  record.mst_character_id = 5;
  record.level = 33;
  record.grow_rank = 1;
  record.gender = 1;
  // 123456 / 100 is 1234, and the fixed weapon's 500 / 100 adds 5. The weapon's part comes from
  // its master row, since this record carries no weapon of its own.
  record.vitality = 123456;
  record.attack = 9999;
  record.defense = 100;
  CommonDetailContentData data(&record);
  EXPECT_EQ(data.type, MasterItemType::Characters);
  EXPECT_EQ(data.id, 5);
  EXPECT_EQ(data.name, NameUtility::GetCharacterName(5));
  EXPECT_EQ(data.level, 33);
  // For a character the extra level is the grow rank.
  EXPECT_EQ(data.exLevel, 1);
  EXPECT_EQ(data.gender, 1) << "the record's gender";
  EXPECT_EQ(data.hp, 1234 + 5);
  EXPECT_EQ(data.attack, 99 + 2);
  EXPECT_EQ(data.defence, 1 + 0);
  // The record sets no critical, affiliation or resistance values; these come from the master row.
  EXPECT_EQ(data.critical, 150);
  EXPECT_EQ(data.criticalrate, 7);
  EXPECT_EQ(data.affiliation, 9);
  EXPECT_EQ((std::vector<int>{data.fireDef, data.iceDef, data.thunderDef, data.godDef}), (std::vector<int>{1, 2, 3, 4}));

  // Slots 1 and 3 hold skills, 2 and 4 are empty; one of the two passives exists.
  ASSERT_EQ(data.abilityOrLink.size(), 2u);
  // The list is packed: index 1 holds the skill of slot 3, so an index here is not a slot number.
  EXPECT_EQ(data.abilityOrLink[0].name, NameUtility::GetAbilityName(11));
  EXPECT_EQ(data.abilityOrLink[0].description, NameUtility::GetAbilityDescription(11));
  EXPECT_EQ(data.abilityOrLink[0].icon_id, 2);
  EXPECT_EQ(data.abilityOrLink[0].number, 3);
  EXPECT_EQ(data.abilityOrLink[1].icon_id, 4);
  EXPECT_EQ(data.abilityOrLink[1].number, 5);
  ASSERT_EQ(data.burstOrPerson.size(), 1u);
  EXPECT_EQ(data.burstOrPerson[0].name, NameUtility::GetCharacterPassiveAbilityName(21));
  // Passive skills carry no icon, which is marked by -1 and not by 0.
  EXPECT_EQ(data.burstOrPerson[0].icon_id, -1);
}

TEST_F(CommonDetailContentDataTest, ACharacterWithoutASkillSetHasEmptyListsAndAMissingRowGivesZeros) {
  EntityUserCharacter record;
  record.mst_character_id = 5;
  record.grow_rank = 3;  // no skill set for rank 3
  CommonDetailContentData data(&record);
  EXPECT_TRUE(data.abilityOrLink.empty());
  // Character 5 does have a passive set, so an empty list here shows that the passives are not
  // reached.
  EXPECT_TRUE(data.burstOrPerson.empty()) << "construction ends without a skill set";

  record.mst_character_id = 999;
  record.level = 10;
  CommonDetailContentData missing(&record);
  // With no master row even the record's own level of 10 is not taken over, so the result stays at
  // its defaults.
  EXPECT_EQ(missing.type, MasterItemType::Unknown);
  EXPECT_EQ(missing.level, 0);
  // The cast picks the constructor. A bare nullptr would fit several of the pointer overloads and
  // not compile.
  CommonDetailContentData absent(static_cast<const EntityUserCharacter*>(nullptr));
  EXPECT_EQ(absent.id, 0);
}

TEST_F(CommonDetailContentDataTest, ThePlayerCharacterShowsThePlayersNameAndForItsRowThePlayersGender) {
  player->playerGender = GameDefine::GenderType::Female;
  // Row 1 says gender 1, so the 2 expected below can only come from the player.
  CommonDetailContentData data(Master::MasterData::Characters()->Get(1).get());
  EXPECT_EQ(data.name, "Rin");
  EXPECT_EQ(data.gender, 2);
  CommonDetailContentData other(Master::MasterData::Characters()->Get(5).get());
  EXPECT_EQ(other.gender, 2) << "the row's own gender";
  EXPECT_EQ(other.name, NameUtility::GetCharacterName(5));
}

TEST_F(CommonDetailContentDataTest, AMasterCharacterAtLevelOneOrAtItsMaximum) {
  const auto* row = Master::MasterData::Characters()->Get(5).get();
  // Without the second argument the row is shown at level 1 and grow rank 0, so no growth is
  // added: 10000 / 100 = 100.
  CommonDetailContentData first(row);
  EXPECT_EQ(first.level, 1);
  EXPECT_EQ(first.exLevel, 0);
  EXPECT_FALSE(first.isMax);
  EXPECT_EQ(first.hp, 100 + 5) << "base values plus the fixed weapon's";
  EXPECT_EQ(first.attack, 50 + 2);
  EXPECT_EQ(first.defence, 1 + 0);
  EXPECT_TRUE(first.abilityOrLink.empty()) << "grow rank 0 has no skill set";

  CommonDetailContentData max(row, true);
  EXPECT_EQ(max.level, 40 + 10) << "limit of rarity 3 plus the increase of grow limit 2";
  EXPECT_EQ(max.exLevel, 2);
  EXPECT_TRUE(max.isMax);
  // Level 50 means 49 steps of growth: 10000 + 250 x 49 = 22250, which shows as 222, plus 5 from
  // the weapon.
  EXPECT_EQ(max.hp, (10000 + 250 * 49) / 100 + 5);
}

TEST_F(CommonDetailContentDataTest, AMasterWeaponAtItsMaximumAndAtLevelOne) {
  const auto* row = Master::MasterData::Weapons()->Get(70).get();
  CommonDetailContentData max(row, true);
  EXPECT_EQ(max.type, MasterItemType::Weapons);
  // The name is looked up under 1070, not under the weapon's id 70. Weapon 80 further down follows
  // the same pattern with 1080.
  EXPECT_EQ(max.name, NameUtility::GetSoulbrandName(1070));
  EXPECT_EQ(max.level, 30 + 8);
  // The extra level shown is the class's constant, while the level limit above was raised by the
  // group's own grow limit of 2.
  EXPECT_EQ(max.exLevel, CommonDetailContentData::GROW_LIMIT);
  EXPECT_EQ(max.linkLevel, 10);
  EXPECT_TRUE(max.isMax);
  // Level 38 means 37 steps: 1000 + 3700 = 4700, shown as 47.
  EXPECT_EQ(max.hp, (1000 + 100 * 37) / 100);
  EXPECT_EQ(max.physicsElementType, 2);
  EXPECT_EQ(max.elementType, GameDefine::ElementType::Thunder);
  EXPECT_EQ(max.weponFormType, GameDefine::SoulbrandType::Bow);
  ASSERT_EQ(max.burstOrPerson.size(), 1u);
  EXPECT_EQ(max.burstOrPerson[0].name, NameUtility::GetBurstSkillName(77));
  EXPECT_EQ(max.burstOrPerson[0].icon_id, CommonDetailContentData::BURST_ICON_ID);
  ASSERT_EQ(max.abilityOrLink.size(), 1u) << "only slot 2 holds a skill";
  EXPECT_EQ(max.abilityOrLink[0].description, NameUtility::GetWeaponPassiveAbilityDescription(31));
  // The icon of a weapon's passive skill is the weapon's own id, unlike a character skill, which
  // shows its type.
  EXPECT_EQ(max.abilityOrLink[0].icon_id, 70);
  EXPECT_EQ(max.abilityOrLink[0].number, 4);

  CommonDetailContentData first(row);
  EXPECT_EQ(first.level, 1);
  EXPECT_EQ(first.exLevel, 0);
  EXPECT_EQ(first.linkLevel, 1);
  EXPECT_EQ((std::vector<int>{first.hp, first.attack, first.defence}), (std::vector<int>{10, 20, 3})) << "the base values";
  EXPECT_FALSE(first.npc);
}

TEST_F(CommonDetailContentDataTest, AWeaponItemHasOnlyANameAndADescription) {
  auto [row, group] = master.Weapon(80, 2);
  group->use_type = 2;
  group->equip_character_category = 2;
  // Set so that the zero expected for hp proves the stats are skipped, not just missing.
  group->base_vitality = 5000;
  master.Bind();
  // The maximum is asked for, yet level, stats and isMax stay unset because the row counts as an
  // item.
  CommonDetailContentData data(Master::MasterData::Weapons()->Get(80).get(), true);
  EXPECT_TRUE(data.isItem);
  EXPECT_TRUE(data.npc);
  EXPECT_EQ(data.name, NameUtility::GetSoulbrandName(1080));
  // The text is looked up under the weapon id 80, while the name above uses 1080.
  EXPECT_EQ(data.description, NameUtility::GetSoulbrankItemShopText(80));
  EXPECT_EQ(data.level, 0);
  EXPECT_EQ(data.hp, 0);
  EXPECT_FALSE(data.isMax);
  EXPECT_TRUE(data.burstOrPerson.empty());
}

TEST_F(CommonDetailContentDataTest, AnOwnedWeaponShownAsASubWeaponShowsATenth) {
  EntityUserWeapon record;
  record.id = "w1";
  record.mst_weapon_id = 70;
  record.level = 12;
  record.grow_level = 3;
  record.passive_skill_level = 6;
  record.vitality = 12345;
  record.attack = 99999;
  record.defense = 950;
  CommonDetailContentData main(&record);
  EXPECT_EQ((std::vector<int>{main.hp, main.attack, main.defence}), (std::vector<int>{123, 999, 9}));
  EXPECT_EQ(main.level, 12);
  EXPECT_EQ(main.exLevel, 3);
  // The link level comes from the passive skill level, but the number on the passive entry is the
  // grow level. The record uses 6 and 3 to keep them apart.
  EXPECT_EQ(main.linkLevel, 6);
  ASSERT_EQ(main.abilityOrLink.size(), 1u);
  EXPECT_EQ(main.abilityOrLink[0].number, 3) << "the grow level";
  CommonDetailContentData sub(&record, true);
  // A tenth of the shown values, cut off again: 123 gives 12, 999 gives 99, and 9 gives 0.
  EXPECT_EQ((std::vector<int>{sub.hp, sub.attack, sub.defence}), (std::vector<int>{12, 99, 0}));
}

TEST_F(CommonDetailContentDataTest, BuddiesTakeTheirTypesFromTheLinkSupportKind) {
  EntityUserBuddy record;
  record.id = "b1";
  record.mst_buddy_id = 40;
  record.level = 7;
  record.skill_level = 2;
  record.vitality = 4567;
  CommonDetailContentData hidden(&record);
  EXPECT_EQ(hidden.type, MasterItemType::Buddies);
  EXPECT_EQ(hidden.name, NameUtility::GetBuddyName(40));
  EXPECT_EQ(hidden.hp, 45);
  EXPECT_EQ(hidden.exLevel, 2);
  // Row 40 does hold element types 2 and 1; its skill of type 2 keeps them from being shown.
  EXPECT_EQ(hidden.elementType, GameDefine::ElementType::Invalid);
  EXPECT_EQ(hidden.physicsElementType, 0);
  ASSERT_EQ(hidden.abilityOrLink.size(), 1u);
  // The link support texts are looked up by the buddy's skill id 400, not by the buddy id 40, and
  // the description also takes the skill level.
  EXPECT_EQ(hidden.abilityOrLink[0].name, NameUtility::GetLinkSupportName(400));
  EXPECT_EQ(hidden.abilityOrLink[0].description, NameUtility::GetLinkSupportDescription(400, 2));
  EXPECT_EQ(hidden.abilityOrLink[0].icon_id, 2);
  EXPECT_EQ(hidden.abilityOrLink[0].number, 2);

  // The same record is pointed at another buddy, so only the master data differs: a skill of type
  // 1 lets both element types through.
  record.mst_buddy_id = 41;
  CommonDetailContentData shown(&record);
  EXPECT_EQ(shown.elementType, GameDefine::ElementType::God);
  EXPECT_EQ(shown.physicsElementType, 3);
}

TEST_F(CommonDetailContentDataTest, AMasterBuddyAtItsMaximum) {
  const auto* row = Master::MasterData::Buddies()->Get(40).get();
  CommonDetailContentData max(row, true);
  EXPECT_EQ(max.level, 40) << "10 + 10 x rarity 3";
  // For a buddy the extra level is the skill level, so the maximum is the row's skill level limit.
  EXPECT_EQ(max.exLevel, 5);
  EXPECT_TRUE(max.isMax);
  // 39 steps give 3000 + 3900 = 6900, shown as 69.
  EXPECT_EQ(max.hp, (3000 + 100 * 39) / 100);
  CommonDetailContentData first(row);
  EXPECT_EQ(first.level, 1);
  // A buddy's skill level starts at 1, whereas characters and weapons start their extra level at
  // 0.
  EXPECT_EQ(first.exLevel, 1);
  EXPECT_EQ(first.hp, 30);
}

TEST_F(CommonDetailContentDataTest, MasterRowsAtTheLimitsOfTheirTableValuesShowLevelsAndStatsHeldInRange) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  auto tables = std::make_shared<FakeTables>();
  // Character 5 has rarity 3 and grow limit 2, so it reads index 2 of both tables. The sum of the
  // two values does not fit into 32 bits and has to be held at the top.
  tables->character = {20, 30, kMax};
  tables->characterIncrease = {0, 5, kMax};
  app::ServiceSlot<ui::IGrowthParameterTables>::Set(tables);
  // 10 + 10 x rarity would overflow here, so the level itself must be held in range before growth
  // is worked out from it.
  auto buddy = master.Buddy(42, kMax, 400);
  buddy->increment_vitality = 1;
  // Even rarity minus one overflows for this value, so the range has to be checked before the
  // table index is computed.
  auto [weapon, group] = master.Weapon(81, kMin);
  group->grow_level_limit = 2;
  group->base_vitality = 1000;
  group->increment_vitality = 100;
  master.Bind();

  CommonDetailContentData character(Master::MasterData::Characters()->Get(5).get(), true);
  EXPECT_EQ(character.level, kMax) << "both table values at the top";
  // 2147483647 / 100 is 21474836. The fixed weapon's 5 is added after the division, so it still
  // shows on top of the held value.
  EXPECT_EQ(character.hp, 21474836 + 5) << "the grown value held at the top, plus the fixed weapon's";
  CommonDetailContentData top(Master::MasterData::Buddies()->Get(42).get(), true);
  EXPECT_EQ(top.level, kMax);
  EXPECT_EQ(top.hp, 21474836);
  CommonDetailContentData bottom(Master::MasterData::Weapons()->Get(81).get(), true);
  EXPECT_EQ(bottom.level, 0 + 8) << "no limit for a rarity below the table, only the increase";
  // Level 8 means 7 steps: 1000 + 700 = 1700, shown as 17.
  EXPECT_EQ(bottom.hp, (1000 + 100 * 7) / 100);
}

TEST_F(CommonDetailContentDataTest, ADeckCharacterAddsTheDeckSumsAndItsWeapon) {
  // The fields are vitality, attack and defence in that order. They are already in shown units and
  // are added without a division by 100.
  const DeckParameterCalculator::MainParameter buddy{10, 20, 30}, sub{1, 2, 3};
  EntityUserCharacter npc;
  npc.mst_character_id = 5;
  npc.vitality = 10000;
  npc.fixed_equip_weapon = std::make_shared<EntityUserWeapon>();
  npc.fixed_equip_weapon->vitality = 700;
  CommonDetailContentData data(&npc, buddy, sub);
  // 100 from the record, 10 and 1 from the deck sums and 700 / 100 = 7 from the weapon carried in
  // the record.
  EXPECT_EQ(data.hp, 100 + 10 + 1 + 7);
  EXPECT_EQ(data.attack, 0 + 20 + 2);

  auto owned = std::make_shared<EntityUserWeapon>();
  owned->vitality = 4200;
  player->weapons["pcw"] = owned;
  EntityUserCharacter pc;
  pc.mst_character_id = 1;
  pc.vitality = 5000;
  pc.fixed_equip_weapon = npc.fixed_equip_weapon;  // ignored for the player character
  // The player character's weapon is found by its key among the player's weapons: 4200 / 100 = 42.
  EXPECT_EQ(CommonDetailContentData(&pc, buddy, sub, "pcw").hp, 50 + 11 + 42);
  // An unknown key adds nothing. There is no fall back to the weapon inside the record, which
  // would have added 7.
  EXPECT_EQ(CommonDetailContentData(&pc, buddy, sub, "gone").hp, 50 + 11);
  EXPECT_EQ(CommonDetailContentData(&pc, buddy, sub).hp, 50 + 11);
}

TEST_F(CommonDetailContentDataTest, ItemsShowNameAndTextAndMedalsAndTicketsTheirEndDate) {
  Master::mst_item_medals medal;
  medal.id = 3;
  medal.end_at = "2027-01-31 23:59:59";
  CommonDetailContentData withEnd(&medal);
  EXPECT_EQ(withEnd.type, MasterItemType::Medals);
  EXPECT_EQ(withEnd.name, NameUtility::GetMedalItemName(3));
  EXPECT_EQ(withEnd.description, NameUtility::GetMedalItemText(3));
  EXPECT_TRUE(withEnd.isItem);
  // Stops the test before the optional is dereferenced below.
  ASSERT_TRUE(withEnd.end_at.has_value());
  // In the medal cases isEnded goes with having read a date: it is true here and false for the
  // empty and the unreadable text.
  EXPECT_TRUE(withEnd.isEnded);
  EXPECT_EQ(withEnd.end_at->Year(), 2027);
  EXPECT_EQ(withEnd.end_at->Day(), 31);
  EXPECT_EQ(withEnd.end_at->Hour(), 23);

  medal.end_at = "";
  CommonDetailContentData without(&medal);
  EXPECT_FALSE(without.end_at.has_value());
  EXPECT_FALSE(without.isEnded);
  medal.end_at = "end of season";
  CommonDetailContentData unreadable(&medal);
  EXPECT_FALSE(unreadable.end_at.has_value()) << "an unreadable date is no date, not a failure";
  EXPECT_FALSE(unreadable.isEnded);
  EXPECT_EQ(unreadable.name, NameUtility::GetMedalItemName(3));

  Master::mst_item_tickets ticket;
  ticket.id = 4;
  // Uses a T between date and time where the medal used a space; both forms have to be readable.
  ticket.end_at = "2026-12-01T00:00:00";
  EXPECT_TRUE(CommonDetailContentData(&ticket).isEnded);

  Master::mst_item_locals local;
  local.id = 4;
  CommonDetailContentData currency(&local);
  EXPECT_EQ(currency.type, MasterItemType::Currencies);
  EXPECT_EQ(currency.name, NameUtility::GetLocalItemName(4));
  EXPECT_FALSE(currency.isEnded);
  // Left at its defaults, since the item type follows from the row's C++ type and not from its
  // contents.
  Master::mst_item_boosts boost;
  EXPECT_EQ(CommonDetailContentData(&boost).type, MasterItemType::Boosters);
  Master::mst_item_grows grow;
  EXPECT_EQ(CommonDetailContentData(&grow).type, MasterItemType::Growth);
  Master::mst_item_materials material;
  EXPECT_EQ(CommonDetailContentData(&material).type, MasterItemType::Materials);
}

}  // namespace
