/*
 * Tests what owned characters, buddies and weapons work out from their own fields: skills, shown
 * stats, level-up results, experience sums, feeding rules and skill-up chances. The records find
 * master rows by id in MasterData and read level needs from the growth table, both filled by the
 * fixture. A test therefore sets a few fields on a local record, changes rows or table entries if
 * it must, and calls Apply after adding rows. Buddies and weapons share the level-up arithmetic of
 * LevelUpSimulator, which is also tested directly.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/LevelUpSimulator.h"
#include "tests/net/player/OwnedAssetsFixture.h"

namespace {

using Ostrel::Network::Models::EntityUserBuddy;
using Ostrel::Network::Models::EntityUserCharacter;
using Ostrel::Network::Models::EntityUserWeapon;
using Ostrel::Network::Models::ISimulateLevelUp;

class OwnedAssetsTest : public test_support::OwnedAssetsFixture {
 protected:
  void SkillSet(int32_t character, int32_t growRank, std::array<int32_t, 4> slots) {
    auto set = std::make_shared<Master::mst_character_skill_sets>();
    set->mst_character_id = character;
    set->grow_rank = growRank;
    set->mst_character_skill_id_slot1 = slots[0];
    set->mst_character_skill_id_slot2 = slots[1];
    set->mst_character_skill_id_slot3 = slots[2];
    set->mst_character_skill_id_slot4 = slots[3];
    skill->mst_character_skill_sets.push_back(set);
  }
  void CharacterSkill(int32_t id) {
    auto s = std::make_shared<Master::mst_character_skills>();
    s->id = id;
    skill->mst_character_skills.push_back(s);
  }
  // Walks the sequence once and keeps its order. A skill sequence looks its rows up during the
  // walk, so calling this twice on the same one can give different ids.
  template <class Seq>
  static std::vector<int32_t> Ids(const Seq& sequence) {
    std::vector<int32_t> ids;
    for (const auto& row : sequence) ids.push_back(row->id);
    return ids;
  }
  // The group is set by hand because OnAfterRead, which fills it from the weapon row, is not run
  // here; it has to match the row's group for the look-ups to agree.
  static EntityUserWeapon Weapon(std::string id, int32_t mst, int32_t group, int32_t growLevel = 0) {
    EntityUserWeapon w;
    w.id = std::move(id);
    w.mst_weapon_id = mst;
    w.SetGroupId(group);
    w.grow_level = growLevel;
    return w;
  }
};

TEST_F(OwnedAssetsTest, ActiveSkillsTakeTheFilledSlotsOfTheGrowRanksSet) {
  for (int id : {11, 12, 13, 14}) CharacterSkill(id);
  SkillSet(3, 1, {11, 12, 0, 14});
  SkillSet(3, 2, {11, 12, 13, 0});
  SkillSet(3, 3, {11, 99, -1, 14});  // 99 has no row
  Apply();
  EntityUserCharacter c;
  c.mst_character_id = 3;
  c.grow_rank = 1;
  EXPECT_EQ(Ids(c.activeSkills()), (std::vector<int32_t>{11, 12, 14}));
  c.grow_rank = 2;
  EXPECT_EQ(Ids(c.activeSkills()), (std::vector<int32_t>{11, 12, 13}));
  c.grow_rank = 3;
  EXPECT_EQ(Ids(c.activeSkills()), (std::vector<int32_t>{11, 14}));
  c.grow_rank = 4;
  EXPECT_TRUE(Ids(c.activeSkills()).empty());
}

TEST_F(OwnedAssetsTest, SkillSequencesLookUpAtEveryWalk) {
  EntityUserCharacter c;
  c.mst_character_id = 3;
  c.grow_rank = 1;
  auto skills = c.activeSkills();
  auto passives = c.passiveSkills();
  EXPECT_TRUE(Ids(skills).empty());
  EXPECT_TRUE(Ids(passives).empty());
  CharacterSkill(11);
  SkillSet(3, 1, {11, 0, 0, 0});
  auto set = std::make_shared<Master::mst_character_passive_skill_sets>();
  set->mst_character_id = 3;
  set->mst_character_skill_id_slot1 = 0;
  set->mst_character_skill_id_slot2 = 81;
  skill->mst_character_passive_skill_sets.push_back(set);
  auto passive = std::make_shared<Master::mst_character_passive_skills>();
  passive->id = 81;
  skill->mst_character_passive_skills.push_back(passive);
  Apply();
  EXPECT_EQ(Ids(skills), (std::vector<int32_t>{11}));
  EXPECT_EQ(Ids(passives), (std::vector<int32_t>{81}));
}

TEST_F(OwnedAssetsTest, ShownStatsAddTheFixedWeaponAtLevelOne) {
  Character(3, 2, 0, 100);
  Character(4, 2, 0, 0);
  Character(6, 2, 0, 999);  // not in the weapons master
  Apply();
  EntityUserCharacter c;
  c.vitality = 12345;
  c.attack = 4999;
  c.defense = 99;
  c.mst_character_id = 3;
  // The two parts are cut down before they are added: 12345 / 100 + 2099 / 100 is 143, where the
  // joined sum would show 144.
  EXPECT_EQ(c.VitalityWithWeapon(), 123 + 20);
  EXPECT_EQ(c.AttackWithWeapon(), 49 + 3);
  EXPECT_EQ(c.DefenseWithWeapon(), 0);
  for (int32_t id : {4, 6, 77}) {
    c.mst_character_id = id;
    EXPECT_EQ(c.VitalityWithWeapon(), 123) << id;
  }
}

// Buddy table: 25 experience a level, 10 per point; weapon table: 100 x level, 3 per point.
TEST_F(OwnedAssetsTest, AddedExperienceClimbsLevelsUpToTheLimit) {
  EntityUserBuddy b;
  b.level = 3;
  b.level_limit = 6;
  b.exp = 10;
  struct Case {
    // Level 3 holds 10 of its 25, so 15 more are needed. Adding 40 makes 50, two levels exactly;
    // adding 200 makes 210, of which three levels take 75 and the other 135 stay as experience at
    // the limit.
    int32_t add, level, exp;
  } cases[] = {{14, 3, 24}, {15, 4, 0}, {39, 4, 24}, {40, 5, 0}, {65, 6, 0}, {200, 6, 135}};
  for (const Case& c : cases) {
    int32_t level = -1, exp = -1;
    b.SimulateAddExp(c.add, level, exp);
    EXPECT_EQ(level, c.level) << c.add;
    EXPECT_EQ(exp, c.exp) << c.add;
  }
  // At the limit the experience keeps growing.
  b.level = 6;
  int32_t level = 0, exp = 0;
  b.SimulateAddExp(500, level, exp);
  EXPECT_EQ(level, 6);
  EXPECT_EQ(exp, 510);
}

TEST_F(OwnedAssetsTest, PointsBuyOnlyWholeLevels) {
  EntityUserBuddy b;
  b.level = 2;
  b.level_limit = 10;
  const ISimulateLevelUp& sim = b;
  int32_t consumed = -1, produced = -1;
  EXPECT_EQ(sim.SimulateLevelToConsumeAllFc(2, consumed, produced), 2);
  EXPECT_EQ(consumed, 0);
  EXPECT_EQ(produced, 0);
  EXPECT_EQ(sim.SimulateLevelToConsumeAllFc(3, consumed, produced), 3);
  EXPECT_EQ(consumed, 3);
  // Three points are worth 30, but the result counts the 25 the level needed, not the 5 left over.
  EXPECT_EQ(produced, 25);
  // The 5 carried over make the next level cost 2 points.
  EXPECT_EQ(sim.SimulateLevelToConsumeAllFc(5, consumed, produced), 4);
  EXPECT_EQ(consumed, 5);
  EXPECT_EQ(produced, 45);
  EXPECT_EQ(sim.SimulateLevelToConsumeAllFc(0, consumed, produced), 2);
  EXPECT_EQ(consumed, 0);
  b.level_limit = 3;
  EXPECT_EQ(sim.SimulateLevelToConsumeAllFc(1000, consumed, produced), 3);
  EXPECT_EQ(consumed, 3);
}

TEST_F(OwnedAssetsTest, PointsWorthNoExperienceBuyNothing) {
  EntityUserBuddy b;
  b.level = 2;
  b.level_limit = 10;
  b.exp = 7;
  // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int;
  // the negated literal would have a wider type and the braced list could not settle on one
  // element type.
  for (const int32_t perFc : {0, -1, -2147483647 - 1}) {
    growth->buddyEnhancementExpPerFc = perFc;
    int32_t consumed = -1, produced = -1;
    EXPECT_EQ(b.SimulateLevelToConsumeAllFc(2147483647, consumed, produced), 2) << perFc;
    EXPECT_EQ(consumed, 0) << perFc;
    EXPECT_EQ(produced, 0) << perFc;
  }
  // The shared simulator itself, whatever table it reads.
  Ostrel::Network::LevelUpSimulator sim{1, 99, 0, [](int32_t) { return 1; }};
  int32_t consumed = -1, produced = -1;
  // The second argument is the experience per point. At 0 no number of points completes a level,
  // so the call has to come back with nothing spent.
  EXPECT_EQ(sim.SimulateLevelToConsumeAllFc(50, 0, consumed, produced), 1);
  EXPECT_EQ(consumed, 0);
  EXPECT_EQ(produced, 0);
}

TEST_F(OwnedAssetsTest, ALevelTheCarriedExperienceCoversCostsNothingAndRefundsNothing) {
  // 5 a level at 40 a point: the first point covers the first level and carries 35.
  Ostrel::Network::LevelUpSimulator cheap{1, 4, 0, [](int32_t) { return 5; }};
  int32_t consumed = -1, produced = -1;
  EXPECT_EQ(cheap.SimulateLevelToConsumeAllFc(2, 40, consumed, produced), 4);
  // One point gives 40: level 1 takes 5, and the 35 left cover levels 2 and 3 up to the limit of
  // 4.
  EXPECT_EQ(consumed, 1);
  EXPECT_EQ(produced, 5) << "the covered levels do not lower it";
  // A record holding more than its level needs gets no points back.
  Ostrel::Network::LevelUpSimulator over{1, 3, 500, [](int32_t) { return 100; }};
  // 500 held against two levels of 100 reaches the limit with no points; the surplus must not turn
  // into a negative cost.
  EXPECT_EQ(over.SimulateLevelToConsumeAllFc(10, 40, consumed, produced), 3);
  EXPECT_EQ(consumed, 0);
  EXPECT_EQ(produced, 0);
  // Levels of the largest need, bought at the largest rate: the sum stops at 32 bits.
  Ostrel::Network::LevelUpSimulator huge{1, 5, 0, [](int32_t) { return 2147483647; }};
  EXPECT_EQ(huge.SimulateLevelToConsumeAllFc(10, 2147483647, consumed, produced), 5);
  EXPECT_EQ(consumed, 4);
  EXPECT_EQ(produced, 2147483647);
  int32_t level = 0, exp = 0;
  huge.SimulateAddExp(2147483647, level, exp);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(exp, 0);
}

TEST_F(OwnedAssetsTest, WeaponSimulationsUseTheWeaponTable) {
  EntityUserWeapon w = Weapon("w1", 100, 10);
  w.level = 2;
  w.level_limit = 5;
  w.exp = 50;
  int32_t level = 0, exp = 0;
  w.SimulateAddExp(350, level, exp);  // 150 to level 3, 300 more to 4
  EXPECT_EQ(level, 3);
  EXPECT_EQ(exp, 200);
  int32_t consumed = 0, produced = 0;
  EXPECT_EQ(w.SimulateLevelToConsumeAllFc(50, consumed, produced), 3);
  EXPECT_EQ(consumed, 50);
  EXPECT_EQ(produced, 150);
  EXPECT_EQ(w.CalcRequiredExpToLevel(4), 200 + 300 - 50);
  // The target is the current level, so nothing is needed and the held 50 come out as a negative
  // result instead of being raised to 0.
  EXPECT_EQ(w.CalcRequiredExpToLevel(2), -50);
}

TEST_F(OwnedAssetsTest, TotalExperienceCountsTheLevelsBelow) {
  EntityUserWeapon w = Weapon("w1", 100, 10);
  w.level = 1;
  w.exp = 42;
  EXPECT_EQ(w.CalcTotalExp(), 42);
  w.level = 4;
  EXPECT_EQ(w.CalcTotalExp(), 100 + 200 + 300 + 42);
  // Level 0 has no levels below it, so the sum must not reach for a table entry before the first.
  w.level = 0;
  EXPECT_EQ(w.CalcTotalExp(), 42);
}

TEST_F(OwnedAssetsTest, NewLevelStatusFollowsTheMasterRow) {
  EntityUserBuddy b;
  b.mst_buddy_id = 5;
  int32_t hp = 0, ap = 0, dp = 0;
  b.CalcNewLevelStatus(11, hp, ap, dp);
  EXPECT_EQ(hp, 1300);
  EXPECT_EQ(ap, 250);
  EXPECT_EQ(dp, 120);
  EntityUserWeapon w = Weapon("w1", 100, 10);
  w.CalcNewLevelStatus(3, hp, ap, dp);
  EXPECT_EQ(hp, 2099 + 600);
  EXPECT_EQ(ap, 342);
  // The outputs still hold the weapon's numbers, so the zeros show that a missing row overwrites
  // them.
  b.mst_buddy_id = 404;
  b.CalcNewLevelStatus(3, hp, ap, dp);
  EXPECT_EQ(hp, 0);
  EXPECT_EQ(ap, 0);
  EXPECT_EQ(dp, 0);
}

// Table and server values are outside bytes: the level sums and stats are held to the 32-bit
// range instead of wrapping.
TEST_F(OwnedAssetsTest, LevelArithmeticAtTheLimitsOfItsValues) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  for (int i = 0; i < 100; ++i) {
    growth->buddyNextLevelExp[i] = kMax;
    growth->soulbrandNextLevelExp[i] = kMax;
  }
  EntityUserWeapon w = Weapon("w1", 100, 10);
  w.level = 1;
  w.exp = 0;
  EXPECT_EQ(w.CalcRequiredExpToLevel(3), kMax) << "two full entries";
  w.exp = kMax;
  // Two full entries less a full carried value fit again. Limiting the sum before the subtraction
  // would give 0, so just the final result may be limited.
  EXPECT_EQ(w.CalcRequiredExpToLevel(3), kMax);
  w.level = 50;
  EXPECT_EQ(w.CalcTotalExp(), kMax);
  w.exp = kMin;
  w.level = 2;
  EXPECT_EQ(w.CalcTotalExp(), -1) << "one entry and the lowest carried value";
  w.level = 1;
  EXPECT_EQ(w.CalcRequiredExpToLevel(1), kMax) << "nothing needed less the lowest carried value";

  EntityUserBuddy b;
  b.mst_buddy_id = 5;
  b.level = 1;
  b.exp = 0;
  EXPECT_EQ(b.CalcRequiredExpToLevel(100), kMax);

  struct Case {
    int32_t base, increment, level, value;
  };
  // Level 1 gives the base, and a level below it gives a negative multiplier. With the lowest
  // level the step of minus one already leaves the 32-bit range, so it needs 64 bits before the
  // product is formed; two negative factors then end at the upper limit.
  const Case cases[] = {
      {1000, 30, 11, 1300},
      {kMax, 1, 2, kMax},
      {kMin, -1, 2, kMin},
      {0, kMax, kMax, kMax},
      {0, kMax, kMin, kMin},
      {0, kMin, kMin, kMax},
  };
  // This is the store's own row, so the changes in the loop reach CalcNewLevelStatus without
  // another Apply.
  auto row = Master::MasterData::Buddies()->Get(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " + " << c.increment << " x (" << c.level << " - 1)");
    row->base_vitality = row->base_attack = row->base_defense = c.base;
    row->increment_vitality = row->increment_attack = row->increment_defense = c.increment;
    int32_t hp = 0, ap = 0, dp = 0;
    b.CalcNewLevelStatus(c.level, hp, ap, dp);
    EXPECT_EQ(hp, c.value);
    EXPECT_EQ(ap, c.value);
    EXPECT_EQ(dp, c.value);
  }
  // Index 0 is group 10, the first one the fixture adds and the group of weapon 100.
  weapon->mst_weapon_groups[0]->base_vitality = kMax;
  weapon->mst_weapon_groups[0]->increment_vitality = kMax;
  Apply();
  int32_t hp = 0, ap = 0, dp = 0;
  Weapon("w1", 100, 10).CalcNewLevelStatus(kMax, hp, ap, dp);
  EXPECT_EQ(hp, kMax);
}

TEST_F(OwnedAssetsTest, WeaponRowLookUpsAndTheirDefaults) {
  EntityUserWeapon w = Weapon("w1", 100, 10);
  EXPECT_EQ(w.rarity(), 5);
  ASSERT_TRUE(w.activeSkill());
  EXPECT_EQ(w.activeSkill()->id, 7);
  auto passives = w.passiveSkills();
  // This weapon gives two entries, slot by slot, and an id without a skill row stays as a null
  // entry. A character's sequence drops such slots instead.
  ASSERT_EQ(passives.size(), 2u);
  ASSERT_TRUE(passives[0]);
  EXPECT_EQ(passives[0]->id, 61);
  EXPECT_FALSE(passives[1]);
  EXPECT_FALSE(Weapon("w2", 200, 20).activeSkill());  // group skill 0 has no row
  EntityUserWeapon unknown = Weapon("w3", 12345, 0);
  EXPECT_EQ(unknown.rarity(), 0);
  EXPECT_FALSE(unknown.activeSkill());
  // Without a weapon row the list is empty rather than two nulls.
  EXPECT_TRUE(unknown.passiveSkills().empty());
}

TEST_F(OwnedAssetsTest, ReadingAWeaponFillsItsGroupFromTheStore) {
  auto w = std::make_shared<EntityUserWeapon>();
  w->mst_weapon_id = 200;
  w->OnAfterRead();
  EXPECT_EQ(w->mst_group_id(), 20);
  w->mst_weapon_id = 12345;  // no row: the group stays as it was
  w->OnAfterRead();
  EXPECT_EQ(w->mst_group_id(), 20);
}

TEST_F(OwnedAssetsTest, FeedingForGrowthNeedsAnotherWeaponOfTheGroupOrAModifier) {
  EntityUserWeapon self = Weapon("a", 100, 10, 2);
  EXPECT_FALSE(self.IsEligibleForModifier(self, false));
  EXPECT_FALSE(self.IsEligibleForModifier(Weapon("a", 101, 10, 0), false));  // same id
  // A grow level equal to the target's 2 is still accepted; 3 is too high.
  EXPECT_TRUE(self.IsEligibleForModifier(Weapon("b", 101, 10, 2), true));
  EXPECT_FALSE(self.IsEligibleForModifier(Weapon("b", 101, 10, 3), false));
  EXPECT_FALSE(self.IsEligibleForModifier(Weapon("c", 200, 20, 0), false));

  EntityUserWeapon locked = Weapon("d", 101, 10, 0);
  locked.locked_flg = true;
  // The second argument asks for usable weapons alone, and the lock matters just then.
  EXPECT_FALSE(self.IsEligibleForModifier(locked, true));
  EXPECT_TRUE(self.IsEligibleForModifier(locked, false));

  // The modification material of rarity 4 serves weapons of rarity 4 and below.
  EntityUserWeapon modifier = Weapon("m", 400, 40, 0);
  EXPECT_FALSE(self.IsEligibleForModifier(modifier, false));
  EntityUserWeapon low = Weapon("l", 200, 20, 0);
  EXPECT_TRUE(low.IsEligibleForModifier(modifier, false));
  EXPECT_FALSE(modifier.IsEligibleForModifier(modifier, false));
}

TEST_F(OwnedAssetsTest, PassiveSkillChanceScalesWithRarityAndFeedLevel) {
  EntityUserWeapon target = Weapon("t", 100, 10);  // rarity 5
  target.passive_skill_level = 1;                  // base rate 1000
  EntityUserWeapon feed = Weapon("f", 200, 20);    // rarity 3
  feed.passive_skill_level = 2;
  // Base rate 1000, times feed level 2, times the weight 4 of rarity 3 over the 16 of rarity 5:
  // 500 out of 10000.
  EXPECT_EQ(target.CalcPassiveSkillLevelUpRate(feed), 1000 * 2 * 4 / 16);
  feed.passive_skill_level = 0;
  EXPECT_EQ(target.CalcPassiveSkillLevelUpRate(feed), 0);

  // A resonance material is certain, whatever the levels, while its rarity is a real one.
  EntityUserWeapon material = Weapon("r", 300, 30);
  EXPECT_EQ(target.CalcPassiveSkillLevelUpRate(material), 10000);
  target.passive_skill_level = 10;
  EXPECT_EQ(target.CalcPassiveSkillLevelUpRate(material), 10000);
  // Group 50 has the use type of a resonance material but rarity 7, which is out of range, so the
  // chance is 0.
  EXPECT_EQ(target.CalcPassiveSkillLevelUpRate(Weapon("x", 500, 50)), 0);
  EXPECT_EQ(target.CalcPassiveSkillLevelUpRate(Weapon("y", 12345, 0)), 0);
  EXPECT_EQ(Weapon("z", 12345, 0).CalcPassiveSkillLevelUpRate(feed), 0);
  // The highest skill level has no base rate.
  feed.passive_skill_level = 3;
  // The target is still at level 10. Its table entry of 100 would give 100 x 3 x 4 / 16 = 75, so
  // the level is ruled out before the table counts.
  EXPECT_EQ(target.CalcPassiveSkillLevelUpRate(feed), 0);
}

}  // namespace
