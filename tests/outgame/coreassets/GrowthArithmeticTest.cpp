/*
 * Checks the growth arithmetic of CoreAssetContent: experience to the next level, what fc and
 * buddy items can buy, the materials an evolution needs, and stats at another level. Each test
 * first sets the shared state the answers depend on (growth tables, currency, held materials) and
 * then queries an entry wrapped around an owned asset. Most weapon cases start from LevelNine,
 * which is one level below its limit and 150 experience short of it. Results come back through out
 * parameters as well as return values, so the tests check what is written on refusal too.
 */
#include <gtest/gtest.h>

#include <climits>

#include "tests/outgame/coreassets/CoreAssetsFixture.h"

namespace coreassets_test {
namespace {

using Material = OutGame::CoreAssets::GrowthConsumptionMaterial::Data;
using GameDefine::ItemType;

class GrowthArithmeticTest : public CoreAssetsTest {
 protected:
  void SetUp() override {
    CoreAssetsTest::SetUp();
    // The table is indexed by level minus one, so slot 8 is the step out of level 9. With the
    // default 50 experience carried, 150 remain, the figure the cases below are built on.
    growth->soulbrandNextLevelExp[8] = 200;  // level 9 to 10
  }
  CoreAssetContent LevelNine(int32_t exp = 50) {
    auto w = OwnWeapon("w9", 500, 9, 10);
    w->exp = exp;
    return CoreAssetContent(w, Cond::None);
  }
};

TEST_F(GrowthArithmeticTest, ExperienceForTheNextLevelByKind) {
  auto c = OwnCharacter(10, 3, 50);
  c->exp = 4;
  auto b = OwnBuddy("b", 40, 5, 50);
  b->exp = 20;
  auto atLimit = OwnBuddy("bl", 40, 50, 50);
  struct Case {
    const char* what;
    CoreAssetContent entry;
    int32_t expected;
  } cases[] = {
      {"character level 3: 30 - 4", CoreAssetContent(c, Cond::None), 26},
      {"buddy: 25 - 20", CoreAssetContent(b, Cond::None), 5},
      {"weapon level 9: 200 - 50", LevelNine(), 150},
      {"at the limit", CoreAssetContent(atLimit, Cond::None), 0},
      {"an empty entry", CoreAssetContent(), 0},
  };
  for (const auto& k : cases) EXPECT_EQ(k.entry.CalcExpForLevelUp(), k.expected) << k.what;
}

TEST_F(GrowthArithmeticTest, AddedExperience) {
  struct Case {
    int32_t exp, add, level, newExp;
  } cases[] = {
      {50, 150, 10, 0},    // exactly what the level needs
      {50, 149, 9, 199},   // one less stays on the level
      {50, 0, 9, 50},
      {50, 400, 10, 250},  // the rest piles up at the limit
  };
  for (const auto& k : cases) {
    // Starting from -1, which no case expects, shows that the call writes both results.
    int32_t level = -1, exp = -1;
    LevelNine(k.exp).SimulateAddExp(k.add, level, exp);
    EXPECT_EQ(level, k.level) << k.add;
    EXPECT_EQ(exp, k.newExp) << k.add;
  }
  // At the limit the level stays and experience keeps adding up: 5 + 70 = 75.
  auto limit = OwnWeapon("wl", 500, 10, 10);
  limit->exp = 5;
  int32_t level = 0, exp = 0;
  CoreAssetContent(limit, Cond::None).SimulateAddExp(70, level, exp);
  EXPECT_EQ(level, 10);
  EXPECT_EQ(exp, 75);
  // level and exp still hold 10 and 75 from the weapon, so the zeros show that a refused call
  // overwrites them.
  CoreAssetContent(OwnCharacter(10, 3, 50), Cond::None).SimulateAddExp(70, level, exp);
  EXPECT_EQ(level, 0) << "characters do not take experience";
  EXPECT_EQ(exp, 0);
}

TEST_F(GrowthArithmeticTest, FcBuysWholeLevelsOnly) {
  struct Case {
    int32_t fc, level, consumed, produced;
  } cases[] = {
      {10, 10, 4, 150},  // 150 needed at 40 a point: 4 points, then the limit
      {4, 10, 4, 150},
      {3, 9, 0, 0},      // not enough for the level: nothing spent
      {0, 9, 0, 0},
      {-5, 9, 0, 0},
      {INT32_MAX, 10, 4, 150},
  };
  // Four points are worth 160, yet 150 is reported as produced, because the amount is capped at
  // what the limit still needs. Three points give 120, short of the level, so none are spent. With
  // INT32_MAX fc, multiplying by 40 in 32 bits would overflow, and the answer must still be 4.
  for (const auto& k : cases) {
    int32_t consumed = -1, produced = -1;
    EXPECT_EQ(LevelNine().SimulateLevelToConsumeAllFc(k.fc, consumed, produced), k.level) << k.fc;
    EXPECT_EQ(consumed, k.consumed) << k.fc;
    EXPECT_EQ(produced, k.produced) << k.fc;
  }
  int32_t consumed = -1, produced = -1;
  EXPECT_EQ(CoreAssetContent(OwnCharacter(10, 3, 50), Cond::None).SimulateLevelToConsumeAllFc(100, consumed, produced), 0);
  EXPECT_EQ(consumed, 0);
}

TEST_F(GrowthArithmeticTest, WhetherFcPaysForTheNextLevel) {
  SetCurrency(4, 0);
  EXPECT_TRUE(LevelNine().CanEnhanceByFc()) << "4 x 40 covers 150";
  SetCurrency(3, 0);
  EXPECT_FALSE(LevelNine().CanEnhanceByFc());
  // Far more fc than any step here costs, so the two refusals below come from the kind and the
  // limit, not from the price.
  SetCurrency(1000000, 0);
  EXPECT_FALSE(CoreAssetContent(OwnCharacter(10, 3, 50), Cond::None).CanEnhanceByFc()) << "characters awaken instead";
  EXPECT_FALSE(CoreAssetContent(OwnBuddy("bl", 40, 50, 50), Cond::None).CanEnhanceByFc()) << "at the limit";
  EXPECT_TRUE(CoreAssetContent(OwnBuddy("b", 40, 5, 50), Cond::None).CanEnhanceByFc());
}

TEST_F(GrowthArithmeticTest, FcWorthNoExperienceBuysNothingAndNothingDividesByIt) {
  SetCurrency(INT32_MAX, 0);
  for (const int32_t perFc : {0, -40, INT32_MIN}) {
    growth->soulbrandEnhancementExpPerFc = perFc;
    EXPECT_FALSE(LevelNine().CanEnhanceByFc()) << perFc;
    int32_t consumed = -1, produced = -1;
    EXPECT_EQ(LevelNine().SimulateLevelToConsumeAllFc(INT32_MAX, consumed, produced), 9) << perFc;
    EXPECT_EQ(consumed, 0) << perFc;
    EXPECT_EQ(produced, 0) << perFc;
    // Carrying the full 200 leaves nothing to buy, so the answer is true whatever a point is
    // worth, even zero or less.
    EXPECT_TRUE(LevelNine(200).CanEnhanceByFc()) << "nothing needed: " << perFc;
  }
}

TEST_F(GrowthArithmeticTest, BuddyItems) {
  auto b = OwnBuddy("b", 40, 5, 50);
  SetCurrency(0, 0);
  EXPECT_FALSE(CoreAssetContent(b, Cond::None).CanEnhanceByItem());
  // One item is enough for a yes; it does not have to cover the whole level.
  SetCurrency(0, 1);
  EXPECT_TRUE(CoreAssetContent(b, Cond::None).CanEnhanceByItem());
  EXPECT_FALSE(LevelNine().CanEnhanceByItem()) << "weapons take no buddy items";
}

TEST_F(GrowthArithmeticTest, EvolutionMaterialsFollowTheElementTable) {
  // A row of ones differs from the 1, 2, 3, 4 expected below, so taking the amounts from this row
  // for a weapon at grow_level 1 would fail the comparison.
  growth->awakeningMaterialsTable[2].materialsTable[0] = {1, 1, 1, 1};  // rarity 3 from rank 0
  User::materialItems()->TryAdd(801, 1);
  User::materialItems()->TryAdd(1, 2);
  User::materialItems()->TryAdd(2, 3);
  User::materialItems()->TryAdd(3, 4);
  auto w = OwnWeapon("w", 500, 40, 40);
  w->grow_level = 1;
  std::optional<std::array<Material, 4>> rows;
  EXPECT_TRUE(CoreAssetContent(w, Cond::None).GetEvolutionMaterialsInfo(rows)) << "a fire weapon, all held";
  ASSERT_TRUE(rows);
  const std::array<Material, 4> fire{Material{ItemType::Materials, 801, 1, 1}, Material{ItemType::Materials, 1, 2, 2},
                                     Material{ItemType::Materials, 2, 3, 3}, Material{ItemType::Materials, 3, 4, 4}};
  EXPECT_EQ(*rows, fire);
  // Three held against four needed; a single short row is enough to refuse.
  User::materialItems()->GetOrAdd(3) = 3;
  EXPECT_FALSE(CoreAssetContent(w, Cond::None).CanModifyByMaterials()) << "one short";

  const CoreAssetContent player(OwnCharacter(1, 50, 50, 0), Cond::None);
  // The return value tells whether everything is held, while filled rows tell that a step exists.
  // Here the step exists and the materials are missing, so the result is false with rows present.
  EXPECT_FALSE(player.GetEvolutionMaterialsInfo(rows));
  ASSERT_TRUE(rows);
  EXPECT_EQ((*rows)[0].itemID, 901);
  EXPECT_EQ((*rows)[1].itemID, 13) << "the player character's element is none";
  EXPECT_EQ((*rows)[2].itemID, 14);
  EXPECT_EQ((*rows)[3].itemID, 15);
  EXPECT_EQ((*rows)[3].posessions, 0);

  const CoreAssetContent fireCharacter(OwnCharacter(10, 60, 60, 2), Cond::None);
  EXPECT_FALSE(fireCharacter.GetEvolutionMaterialsInfo(rows));
  EXPECT_EQ((*rows)[1].itemID, 1) << "by the element of its fixed weapon";
  EXPECT_EQ((*rows)[3].consumption, 9);

  const CoreAssetContent noTable(OwnCharacter(12, 40, 40, 4), Cond::None);  // past the last step
  EXPECT_FALSE(noTable.CanAwakenByMaterials());
  // rows still holds the previous character's materials, so finding it empty shows that the call
  // clears it.
  EXPECT_FALSE(noTable.GetEvolutionMaterialsInfo(rows));
  EXPECT_FALSE(rows) << "no step in the tables: no rows";
  EXPECT_FALSE(CoreAssetContent(OwnBuddy("b", 40, 5, 50), Cond::None).GetEvolutionMaterialsInfo(rows));
  EXPECT_FALSE(rows);
}

TEST_F(GrowthArithmeticTest, AnElementOutsideTheTableNamesNoMaterials) {
  Group(54, 4, 1, 9, 2, 805);
  WeaponRow(540, 54, 1);
  Apply();
  auto w = OwnWeapon("odd", 540, 40, 40);
  w->grow_level = 1;
  std::optional<std::array<Material, 4>> rows;
  EXPECT_FALSE(CoreAssetContent(w, Cond::None).GetEvolutionMaterialsInfo(rows));
  EXPECT_FALSE(rows);
  // Each base opens a run of three ids: fire takes 1 to 3 above, and 10 to 12 end just before the
  // 13 used for no element. An element outside the table gives no base instead of a computed id.
  EXPECT_EQ(CoreAssetContent::ElementMaterialBase(4), 10);
  EXPECT_EQ(CoreAssetContent::ElementMaterialBase(-1), std::nullopt);
}

TEST_F(GrowthArithmeticTest, StatsAtAnotherLevel) {
  auto w = OwnWeapon("w", 500, 5, 10);
  w->attack = 100;
  w->defense = 50;
  const CoreAssetContent entry(w, Cond::None);
  struct Case {
    int32_t level;
    bool ok;
    int32_t hp, ap, dp;
  } cases[] = {
      {5, true, 12345, 100, 50},   // the current level
      {8, true, 12435, 115, 56},   // three levels of 30, 5 and 2
      {1, true, 12225, 80, 42},
      {10, true, 12495, 125, 60},  // the limit
      {0, false, 12345, 100, 50},
      {11, false, 12345, 100, 50},
      {INT32_MIN, false, 12345, 100, 50},
  };
  // Stats move by the level difference in both directions: level 1 is four below 5, so hp is 12345
  // - 4 x 30 = 12225. A level outside 1 to the limit returns false and still writes the current
  // stats.
  for (const auto& k : cases) {
    int32_t hp = 0, ap = 0, dp = 0;
    EXPECT_EQ(entry.GetNewLevelHpApDp(k.level, hp, ap, dp), k.ok) << k.level;
    EXPECT_EQ(hp, k.hp) << k.level;
    EXPECT_EQ(ap, k.ap) << k.level;
    EXPECT_EQ(dp, k.dp) << k.level;
  }
  int32_t hp = 0, ap = 0, dp = 0;
  auto c = OwnCharacter(10, 1, 60);
  EXPECT_TRUE(CoreAssetContent(c, Cond::None).GetNewLevelHpApDp(3, hp, ap, dp));
  EXPECT_EQ(hp, 200);
  EXPECT_FALSE(CoreAssetContent().GetNewLevelHpApDp(0, hp, ap, dp));
}

}  // namespace
}  // namespace coreassets_test
