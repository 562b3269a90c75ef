/*
 * Checks the formulas that turn master table rows into player records, skill data and monster
 * parameters. Many rows are built on the stack and converted directly. Conversions that follow an
 * id into another table, such as a weapon to its group or a character to its fixed weapon, go
 * through the MasterData store, which has to be filled with a setter and then rebuilt with Reset.
 * The later tests push the level formulas to the 32-bit limits and expect results held at those
 * limits instead of wrapping.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <vector>

#include "data/master/MasterData.h"
#include "net/player/EntityUserFactory.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Master;
using Ostrel::Network::Models::CreateEntityUserBuddy;
using Ostrel::Network::Models::CreateEntityUserCharacter;
using Ostrel::Network::Models::CreateEntityUserWeapon;
using Battle::SkillCategory;
using Battle::SkillDivision;

class MasterRowsTest : public engine::testing::EngineTest {
 protected:
  // A weapon group of the rarity and one weapon of it; the store rebuilt over them.
  void SetUpWeapons(int32_t rarity = 4) {
    // Weapon 300 gets no stats of its own here: rarity, base values and growth sit in group 30,
    // which it names through mst_weapon_group_id.
    auto weapon = std::make_shared<Master::Weapon>();
    auto group = std::make_shared<mst_weapon_groups>();
    group->id = 30;
    group->rarity = rarity;
    group->base_vitality = 1000;
    group->increment_vitality = 10;
    group->base_attack = 500;
    group->increment_attack = 2;
    weapon->mst_weapon_groups.push_back(group);
    auto w = std::make_shared<mst_weapons>();
    w->id = 300;
    w->mst_weapon_group_id = 30;
    weapon->mst_weapons.push_back(w);
    // The order matters: Reset rebuilds the lookups from the tables set before it, so setting them
    // afterwards would leave Get(300) without this weapon.
    MasterData::SetWeapon(weapon);
    MasterData::Reset();
  }
};

TEST_F(MasterRowsTest, BuddyReachesItsLimitAtTenTimesRarityPlusTen) {
  mst_buddies b;
  b.id = 8;
  b.rarity = 3;
  b.skill_level_limit = 5;
  b.base_vitality = 1000;
  b.increment_vitality = 20;
  // The limit is 3 x 10 + 10 = 40. A buddy made at that level counts as full, with exp and
  // exp_limit both 999; one level lower, both are 0.
  auto max = CreateEntityUserBuddy(b, 40, 2);
  EXPECT_EQ(max.level_limit, 40);
  EXPECT_EQ(max.exp, 999);
  EXPECT_EQ(max.exp_limit, 999);
  EXPECT_EQ(max.skill_level, 2);
  EXPECT_EQ(max.skill_level_limit, 5);
  EXPECT_EQ(max.mst_buddy_id, 8);
  EXPECT_EQ(max.id, "");
  auto below = CreateEntityUserBuddy(b, 39, 2);
  EXPECT_EQ(below.exp, 0);
  EXPECT_EQ(below.exp_limit, 0);
  // Growth counts the levels above the first, so level 39 adds 38 increments: 1000 + 760 = 1760.
  EXPECT_EQ(below.vitality, 1000 + 38 * 20);
}

TEST_F(MasterRowsTest, CharacterLevelTakesTheGrowthBonusAndItsFixedWeapon) {
  SetUpWeapons();
  mst_characters c;
  c.id = 3;
  c.rarity = 4;
  c.gender = 2;
  c.base_attack = 100;
  c.increment_attack = 3;
  c.fixed_equip_weapon_id = 300;
  // Growth step 4 adds 25 to the level and to the limit: 50 + 25 = 75, and (4 x 10 + 10) + 25 =
  // 75. Attack follows the raised level: 100 + 74 x 3 = 322.
  auto r = CreateEntityUserCharacter(c, 50, 4);
  EXPECT_EQ(r.level, 75);
  EXPECT_EQ(r.level_limit, 75);
  EXPECT_EQ(r.exp, 999);
  EXPECT_EQ(r.attack, 100 + 74 * 3);
  EXPECT_EQ(r.grow_rank, 4);
  EXPECT_EQ(r.grow_rank_limit, 4);
  EXPECT_EQ(r.gender, 2);
  ASSERT_TRUE(r.fixed_equip_weapon);
  EXPECT_EQ(r.fixed_equip_weapon->mst_weapon_id, 300);
  EXPECT_EQ(r.fixed_equip_weapon->level, 1);
  // A growth step without a bonus adds nothing, so the limit is the plain 4 x 10 + 10 = 50.
  auto unknownGrow = CreateEntityUserCharacter(c, 50, 7);
  EXPECT_EQ(unknownGrow.level, 50);
  EXPECT_EQ(unknownGrow.level_limit, 50);
  // A weapon id missing from the store leaves the field empty; the record is still made.
  c.fixed_equip_weapon_id = 999;
  EXPECT_FALSE(CreateEntityUserCharacter(c, 1, 0).fixed_equip_weapon);
}

TEST_F(MasterRowsTest, WeaponAtMaxRaisesTheLevelNotTheStats) {
  SetUpWeapons();
  const auto& w = *MasterData::Weapons()->Get(300);
  // With the last argument true the level becomes the limit, 4 x 10 + 10 + 4 x 10 = 90, yet the
  // stats are still those of the level asked for: 1000 + 49 x 10 = 1490 vitality.
  auto max = CreateEntityUserWeapon(w, 50, 4, true);
  EXPECT_EQ(max.level, 90);
  EXPECT_EQ(max.level_limit, 90);
  EXPECT_EQ(max.exp, 999);
  EXPECT_EQ(max.vitality, 1000 + 49 * 10);
  EXPECT_EQ(max.attack, 500 + 49 * 2);
  EXPECT_EQ(max.passive_skill_level, 10);
  EXPECT_EQ(max.grow_level, 4);
  EXPECT_EQ(max.grow_level_limit, 4);
  auto plain = CreateEntityUserWeapon(w, 50, 4, false);
  EXPECT_EQ(plain.level, 50);
  EXPECT_EQ(plain.exp, 0);
}

TEST_F(MasterRowsTest, WeaponResolvesItsGroupAgainAfterARebuild) {
  SetUpWeapons();
  auto w = MasterData::Weapons()->Get(300);
  EXPECT_EQ(w->rarity(), 4);
  auto weapon = std::make_shared<Master::Weapon>(*MasterData::Weapon());
  // Copying the tables copies pointers, so both versions share their rows. The group is cloned
  // before its rarity changes; altering the shared one would show 5 through w even if w had held
  // on to its old group.
  auto group = std::make_shared<mst_weapon_groups>(*weapon->mst_weapon_groups[0]);
  group->rarity = 5;
  weapon->mst_weapon_groups = {group};
  MasterData::SetWeapon(weapon);
  MasterData::Reset();
  EXPECT_EQ(w->rarity(), 5);
  // Group 77 is not in the store: the group comes back null, and values read through it fall back
  // to 0 or empty text.
  mst_weapons orphan;
  orphan.mst_weapon_group_id = 77;
  EXPECT_EQ(orphan.groups(), nullptr);
  EXPECT_EQ(orphan.rarity(), 0);
  EXPECT_EQ(orphan.resource_id1(), "");
}

TEST_F(MasterRowsTest, SkillSlotsAndPassiveSkillNames) {
  // The four skill ids follow two leading columns, so Slot_1 reads 11. The values 4 and -1 name no
  // slot and give 0 instead of reading past the columns.
  mst_character_skill_sets set{1, 2, 11, 12, 13, 14};
  using Slot = mst_character_skill_sets::Slot;
  EXPECT_EQ(set.GetCharacterSkillId(Slot::Slot_1), 11);
  EXPECT_EQ(set.GetCharacterSkillId(Slot::Slot_4), 14);
  EXPECT_EQ(set.GetCharacterSkillId(static_cast<Slot>(4)), 0);
  EXPECT_EQ(set.GetCharacterSkillId(static_cast<Slot>(-1)), 0);

  auto skills = std::make_shared<Master::Skill>();
  auto passive = std::make_shared<mst_weapon_passive_skills>();
  passive->id = 12;
  passive->effect_level3 = 0.75f;
  skills->mst_weapon_passive_skills.push_back(passive);
  MasterData::SetSkill(skills);
  MasterData::Reset();
  mst_weapons w;
  // The expected name joins two labels: category 2 padded to two digits, then skill id 12 padded
  // to six.
  w.mst_weapon_passive_skill_id1 = 12;
  w.category_type_id1 = 2;
  w.mst_weapon_passive_skill_id2 = 0;
  using WSlot = mst_weapons::WeaponPassiveSkillSlot;
  // No texts loaded: each label stands for itself.
  EXPECT_EQ(w.GetWeaponPassiveSkillName(WSlot::Slot_1), "n_weapon_passive_skill_category_02re_name_000012");
  EXPECT_EQ(w.GetWeaponPassiveSkillName(WSlot::Slot_2), "");
  // Slot 2 has id 0 and no skill. Its place is kept as a null here and as a 0 in the id list, so
  // an index still matches its slot.
  auto both = w.GetWeaponPassiveSkills();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0], passive);
  EXPECT_EQ(both[1], nullptr);
  EXPECT_EQ(w.passiveSkillIDs(), (std::vector<int32_t>{12, 0}));
  auto effect = passive->ToResonanceEffectData(3, 3);
  EXPECT_EQ(effect.categoryType, Battle::VorrakCategoryType::Participation);
  EXPECT_FLOAT_EQ(effect.effectValue, 0.75f);
  EXPECT_EQ(passive->GetEffectValue(11), 0.0f);

  mst_weapon_passive_skill_sets sets;
  sets.mst_weapon_passive_skill_id1 = 4;
  sets.category_type_id1 = 1;
  sets.mst_weapon_passive_skill_id2 = 5;
  sets.category_type_id2 = 3;
  // The category is found by skill id, not by slot: 5 is in the second pair, which holds category
  // 3. An id in neither pair gives -1.
  EXPECT_EQ(sets.GetCategoryTypeId(5), 3);
  EXPECT_EQ(sets.GetCategoryTypeId(6), -1);
}

TEST_F(MasterRowsTest, SkillConversionsAndDivisions) {
  struct Case {
    int32_t category;
    SkillDivision ability;
    SkillDivision link;
  };
  // Category 0 is where the two tables part: its own division for characters, the assist one for
  // buddies. A category without a case, such as 42, also falls to assist.
  const Case cases[] = {
      {0, SkillDivision::EatAbility, SkillDivision::AssistLinkSupport},
      {1, SkillDivision::AttackAbility, SkillDivision::AttackLinkSupport},
      {9, SkillDivision::AttackAbility, SkillDivision::AttackLinkSupport},
      {2, SkillDivision::InstantAbility, SkillDivision::InstantLinkSupport},
      {14, SkillDivision::InstantAbility, SkillDivision::InstantLinkSupport},
      {7, SkillDivision::AssistAbility, SkillDivision::AssistLinkSupport},
      {8, SkillDivision::AssistAbility, SkillDivision::AssistLinkSupport},
      {42, SkillDivision::AssistAbility, SkillDivision::AssistLinkSupport},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mst_character_skills::GetSkillDivision(static_cast<SkillCategory>(c.category)), c.ability) << c.category;
    EXPECT_EQ(mst_buddy_skills::GetSkillDivision(static_cast<SkillCategory>(c.category)), c.link) << c.category;
  }
  // Id 17 becomes five digits in the label, category 8 selects the assist division, and 3 and 1
  // are the cost and the initial cost.
  mst_character_skills cs{17, 8, 3, 1, "rec", "act"};
  auto d = cs.ToSkillData();
  EXPECT_EQ(d.type, Battle::SkillType::Ability);
  EXPECT_EQ(d.name, "ab_name_00017");
  EXPECT_EQ(d.cost, 3);
  EXPECT_EQ(d.initialCost, 1);
  EXPECT_EQ(d.division, SkillDivision::AssistAbility);
  EXPECT_EQ(d.recipeId, "rec");
  mst_buddy_skills bs{21, 0, false, "r", "a"};
  // The label takes the id in five digits and the first argument in two, hence 00021_03.
  auto b = bs.ToSkillData(3, 4, 2);
  EXPECT_EQ(b.type, Battle::SkillType::Divider);
  EXPECT_EQ(b.description, "ls_text_00021_03");
  EXPECT_EQ(b.division, SkillDivision::AssistLinkSupport);
  mst_weapon_skills ws{5, 40, "r", "a"};
  auto w = ws.ToSkillData(ElementType::Fire);
  EXPECT_EQ(w.type, Battle::SkillType::Burst);
  EXPECT_EQ(w.cost, 40);
  EXPECT_EQ(w.division, SkillDivision::BurstSkill);
  mst_character_passive_skills ps{6, "n", "r", "a"};
  // This label uses the id without padding, and the row's own "n" does not become the name.
  EXPECT_EQ(ps.ToSkillData().name, "cs_name_6");
  EXPECT_EQ(Battle::SkillData{}.type, Battle::SkillType::Any);
}

TEST_F(MasterRowsTest, MonsterParametersByLevel) {
  mst_monsters m;
  // This table stores hundredths. Level 1 gives 123456 / 100 = 1234 with the fraction dropped;
  // level 11 adds 10 x 250 before dividing, 125956 / 100 = 1259. Dividing first would lose part of
  // the growth.
  m.vitality = 123456;
  m.increment_vitality = 250;
  m.critical_pow = 150;
  m.resist_fire = 30;
  m.resist_charge_delay = 7;
  auto l1 = m.CreateMonsterParameterData(1);
  EXPECT_EQ(l1.hp, 1234);
  EXPECT_FLOAT_EQ(l1.criticalPower, 1.5f);
  EXPECT_EQ(l1.resistFire, 30);
  EXPECT_FLOAT_EQ(l1.resistSpecialChargeBalk, 7.0f);
  auto l11 = m.CreateMonsterParameterData(11);
  EXPECT_EQ(l11.hp, 1259);
  EXPECT_FLOAT_EQ(l11.criticalPower, 1.5f);

  // Here vitality is stored in whole points, while critical power is in hundredths and grows too:
  // level 3 gives (150 + 2 x 10) / 100 = 1.7.
  mst_monster_parameters p;
  p.vitality = 100;
  p.increment_vitality = 10;
  p.critical_pow = 150;
  p.increment_critical_pow = 10;
  p.regist_fire = 5;
  p.increment_regist_fire = 1;
  // Levels below 1 count as level 1, so nothing is subtracted from the base.
  for (int level : {0, -3, 1}) {
    Battle::ActorData actor;
    mst_monster_parameters_extensions::SetLevelData(p, level, actor);
    EXPECT_EQ(actor.parameter.hp, 100) << level;
    EXPECT_FLOAT_EQ(actor.parameter.criticalPower, 1.5f) << level;
  }
  Battle::ActorData actor;
  mst_monster_parameters_extensions::SetLevelData(p, 3, actor);
  EXPECT_EQ(actor.parameter.hp, 120);
  EXPECT_FLOAT_EQ(actor.parameter.criticalPower, 1.7f);
  EXPECT_EQ(actor.parameter.resistFire, 7);
}


// Table values are outside bytes: every level formula holds its result to the 32-bit range of
// the field it fills, and ordinary values come out as they always have.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST_F(MasterRowsTest, MonsterParametersAtTheLimitsOfTheirTableValues) {
  struct Case {
    int32_t base, increment, level;
    int32_t hp;  // a hundredth of the clamped stored value, rounded down
  };
  // The sum is clamped before it is divided: 2147483647 + 1 is held at 2147483647 and gives
  // 21474836. A negative quotient goes toward zero, so the lowest value gives -21474836. Level
  // minus one already leaves 32 bits at kMin, so the calculation needs a wider type. Unlike
  // SetLevelData, this formula also runs backwards below level 1.
  const Case cases[] = {
      {123456, 250, 11, 1259},
      {1000, 10, 1, 10},
      {100, -50, -3, 3},  // 100 + (-50) x (-4)
      {0, 0, kMin, 0},
      {kMax, 1, 2, 21474836},
      {kMin, 1, 0, -21474836},
      {0, kMax, kMax, 21474836},
      {0, kMax, kMin, -21474836},
      {0, kMin, kMin, 21474836},
      {kMin, kMin, kMax, -21474836},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " + " << c.increment << " x (" << c.level << " - 1)");
    mst_monsters m;
    // The same numbers go into three stats, so one expected value checks that each of them is
    // clamped alike.
    m.vitality = m.attack = m.defense = c.base;
    m.increment_vitality = m.increment_attack = m.increment_defense = c.increment;
    const auto p = m.CreateMonsterParameterData(c.level);
    EXPECT_EQ(p.hp, c.hp);
    EXPECT_EQ(p.attack, c.hp);
    EXPECT_EQ(p.defense, c.hp);
  }
}

TEST_F(MasterRowsTest, MonsterLevelDataAtTheLimitsOfItsTableValues) {
  struct Case {
    int32_t base, increment, level;
    int32_t value;
  };
  const Case cases[] = {
      {100, 10, 3, 120},
      {100, 10, 0, 100},
      {100, 10, kMin, 100},  // below level 1 nothing grows
      {kMax, 1, 2, kMax},
      {kMin, -1, 2, kMin},
      {0, kMax, kMax, kMax},
      {0, kMin, kMax, kMin},
      {kMax, kMin, kMax, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " + " << c.increment << " x (" << c.level << " - 1)");
    mst_monster_parameters row;
    row.vitality = row.attack = row.defense = c.base;
    row.regist_fire = row.regist_ice = row.regist_thunder = row.regist_god = c.base;
    row.increment_vitality = row.increment_attack = row.increment_defense = c.increment;
    row.increment_regist_fire = row.increment_regist_ice = row.increment_regist_thunder = c.increment;
    row.increment_regist_god = c.increment;
    Battle::ActorData actor;
    mst_monster_parameters_extensions::SetLevelData(row, c.level, actor);
    const auto& p = actor.parameter;
    // Comparing seven stats as one list covers the resistances too, and a failure prints them side
    // by side.
    EXPECT_EQ((std::vector<int32_t>{p.hp, p.attack, p.defense, p.resistFire, p.resistIce, p.resistThunder, p.resistGod}),
              std::vector<int32_t>(7, c.value));
  }
}

TEST_F(MasterRowsTest, StatsOfMasterBuiltRecordsAtTheLimitsOfTheirTableValues) {
  struct Case {
    int32_t base, increment, level;
    int32_t value;
  };
  // Levels below 1 are not raised to 1 here: 5 + 3 x (0 - 1) = 2, and level -2 gives 5 - 9 = -4.
  // Two negative factors make a positive product, so the last case ends at kMax.
  const Case cases[] = {
      {1000, 20, 39, 1000 + 38 * 20},
      {5, 3, 0, 2},
      {5, 3, -2, -4},
      {kMax, 0, kMin, kMax},
      {kMax, 1, 2, kMax},
      {kMin, 1, 0, kMin},
      {0, kMax, kMax, kMax},
      {0, kMax, kMin, kMin},
      {0, kMin, kMin, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " + " << c.increment << " x (" << c.level << " - 1)");
    mst_buddies b;
    b.base_vitality = b.base_attack = b.base_defense = c.base;
    b.increment_vitality = b.increment_attack = b.increment_defense = c.increment;
    const auto r = CreateEntityUserBuddy(b, c.level, 1);
    EXPECT_EQ((std::vector<int32_t>{r.vitality, r.attack, r.defense}), std::vector<int32_t>(3, c.value));
  }
}

TEST_F(MasterRowsTest, LevelLimitsOfMasterBuiltRecordsAtTheLimitsOfTheirTableValues) {
  struct BuddyCase {
    int32_t rarity, limit;
  };
  // The limit is rarity x 10 + 10, so -1 gives 0; at both extremes the product leaves 32 bits and
  // is clamped.
  for (const BuddyCase& c : std::initializer_list<BuddyCase>{{3, 40}, {0, 10}, {-1, 0}, {kMax, kMax}, {kMin, kMin}}) {
    SCOPED_TRACE(c.rarity);
    mst_buddies b;
    b.rarity = c.rarity;
    EXPECT_EQ(CreateEntityUserBuddy(b, 1, 1).level_limit, c.limit);
  }

  struct CharacterCase {
    int32_t rarity, level, grow;
    int32_t shownLevel, limit, attack;
  };
  // Level and limit are clamped separately. In the last row the level is held at kMax while the
  // limit stays 75, so the level is not cut down to the limit. Rarity affects the limit alone: at
  // kMin, level 1 still becomes 26, with attack 100 + 25 = 125.
  const CharacterCase characters[] = {
      {4, 50, 4, 75, 75, 174},
      {kMax, 50, 4, 75, kMax, 174},
      {kMin, 1, 4, 26, kMin, 125},
      {4, kMax, 4, kMax, 75, kMax},
  };
  for (const CharacterCase& c : characters) {
    SCOPED_TRACE(testing::Message() << "character of rarity " << c.rarity << " at " << c.level);
    mst_characters row;
    row.rarity = c.rarity;
    row.base_attack = 100;
    row.increment_attack = 1;
    const auto r = CreateEntityUserCharacter(row, c.level, c.grow);
    EXPECT_EQ(r.level, c.shownLevel);
    EXPECT_EQ(r.level_limit, c.limit);
    EXPECT_EQ(r.attack, c.attack) << "stats follow the shown level";
  }

  struct WeaponCase {
    int32_t rarity, level, growLevel;
    bool isMax;
    int32_t shownLevel, limit;
  };
  // The limit is rarity x 10 + 10 + grow level x 10. In the last row that is -21474836480 + 10 +
  // 21474836470 = 0, so the terms must be added in a wider type and clamped once.
  const WeaponCase weapons[] = {
      {4, 50, 4, true, 90, 90},
      {4, 50, kMax, true, kMax, kMax},
      {4, 1, kMin, true, kMin, kMin},
      {kMax, 1, 0, false, 1, kMax},
      {kMin, 1, kMax, false, 1, 0},  // the exact sum, not one clamped term by term
  };
  for (const WeaponCase& c : weapons) {
    SCOPED_TRACE(testing::Message() << "weapon of rarity " << c.rarity << " at grow level " << c.growLevel);
    // The rarity comes from the weapon's group in the store, so the store is rebuilt for each case
    // before the row is fetched.
    SetUpWeapons(c.rarity);
    const auto r = CreateEntityUserWeapon(*MasterData::Weapons()->Get(300), c.level, c.growLevel, c.isMax);
    EXPECT_EQ(r.level, c.shownLevel);
    EXPECT_EQ(r.level_limit, c.limit);
  }
}

}  // namespace
