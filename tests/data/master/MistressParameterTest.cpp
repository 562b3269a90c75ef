/*
 * Checks the lookups for experience, level caps and growth materials that MistressParameterUtility
 * answers from one shared MistressParameter. The fixture fills an asset with recognisable numbers
 * and registers it through SetParam; a lookup outside a table, or with no asset registered,
 * answers 0 or an empty result. Further tests cover a new asset's defaults, the built-in asset
 * loaded by the start-up hook, and the reading of single fields from JSON. The shared asset
 * outlives a call, so tests that change it without the fixture reset the world themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "data/master/MistressParameterUtility.h"
#include "engine/Resources.h"
#include "engine/RuntimeInitialize.h"
#include "net/models/EntityUserWeapon.h"
#include "tests/support/EngineTest.h"

namespace {

using Ostrel::Param::Defines;
using Ostrel::Param::GrowthMaterials;
using Ostrel::Param::MistressParameter;
using Ostrel::Param::MistressParameterUtility;
using GameDefine::CoreAssetType;

// Tables of the lengths a new asset has, filled so that entry i is recognisable.
class MistressParameterTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    p = std::make_unique<MistressParameter>();
    // Index 0 belongs to level 1, so level 1 costs 1000 for a user and level 3 costs 30 for a
    // soulbrand. Different thousands show when a lookup uses the wrong list.
    for (size_t i = 0; i < 100; ++i) {
      p->userNextRankExp[i] = 1000 + static_cast<int32_t>(i);
      p->characterNextLevelExp[i] = 2000 + static_cast<int32_t>(i);
      p->buddyNextLevelExp[i] = 3000 + static_cast<int32_t>(i);
      p->soulbrandNextLevelExp[i] = 10 * static_cast<int32_t>(i + 1);
    }
    p->soulbrandPassiveSkillLevelUpRate = {10000, 5000, 3000, 2000, 1500, 1000, 800, 600, 400, 200};
    p->buddyEnhancementExpPerFc = 7;
    p->soulbrandEnhancementExpPerFc = 9;
    // The first number encodes row and step, and the second table adds 100: row 5, step 3 gives 53
    // for awakening and 153 for modification.
    for (int r = 0; r < 6; ++r)
      for (int s = 0; s < 4; ++s) {
        p->awakeningMaterialsTable[r].materialsTable[s] = {static_cast<int16_t>(r * 10 + s), 1, 2, 3};
        p->modificationMaterialsTable[r].materialsTable[s] = {static_cast<int16_t>(100 + r * 10 + s), 4, 5, 6};
      }
    p->characterLevelLimitTable = {20, 30, 40, 50, 60, 70};
    p->characterLevelLimitIncreasingTable = {0, 5, 10, 15, 25};
    p->soulbrandLevelLimitTable = {21, 31, 41, 51, 61, 71};
    p->soulbrandLevelLimitIncreasingTable = {0, 10, 20, 30, 40};
    // The utility is given a plain pointer; the fixture stays the owner and must keep the asset
    // alive while lookups run.
    MistressParameterUtility::SetParam(p.get());
  }
  void TearDown() override {
    // The base is torn down first, while the registered asset still exists; p is freed only
    // afterwards.
    EngineTest::TearDown();
    p.reset();
  }
  std::unique_ptr<MistressParameter> p;
};

TEST(MistressParameterDefaults, ANewAssetHasTheTablesLengths) {
  MistressParameter fresh;
  EXPECT_EQ(fresh.userNextRankExp.size(), 100u);
  EXPECT_EQ(fresh.characterLevelLimitTable.size(), 6u);
  // Five rises, for steps 0 to 4, stand beside four material entries, for steps 0 to 3.
  EXPECT_EQ(fresh.characterLevelLimitIncreasingTable.size(), 5u);
  ASSERT_EQ(fresh.awakeningMaterialsTable.size(), 6u);
  EXPECT_EQ(fresh.awakeningMaterialsTable[5].materialsTable.size(), 4u);
  EXPECT_EQ(fresh.modificationMaterialsTable.size(), 6u);
  EXPECT_EQ(fresh.soulbrandPassiveSkillLevelUpRate.size(), 10u);
  EXPECT_EQ(fresh.buddySkillLevelLimit, 10);
  EXPECT_EQ(fresh.buddyExpItemPoint, 1000);
  EXPECT_EQ(fresh.soulbrandExpItemPoint, 10);
  EXPECT_EQ(fresh.buddyEnhancementExpPerFc, 1);
}

TEST_F(MistressParameterTest, SingleLevelLookUpsAreZeroOutsideTheirLists) {
  // The pointer type takes a single level, which also selects the right
  // GetSoulbrandExpRequiredForLevel, since an overload with three arguments exists.
  struct Case {
    int32_t (*lookup)(int32_t);
    int32_t level;
    int32_t expected;
  } cases[] = {
      {&MistressParameterUtility::GetUserRankExpRequiredForLevel, 0, 0},
      {&MistressParameterUtility::GetUserRankExpRequiredForLevel, -5, 0},
      {&MistressParameterUtility::GetUserRankExpRequiredForLevel, 1, 1000},
      {&MistressParameterUtility::GetUserRankExpRequiredForLevel, 100, 1099},
      {&MistressParameterUtility::GetUserRankExpRequiredForLevel, 101, 0},
      {&MistressParameterUtility::GetCharacterExpRequiredForLevel, 101, 0},
      {&MistressParameterUtility::GetCharacterExpRequiredForLevel, 2, 2001},
      {&MistressParameterUtility::GetBuddyExpRequiredForLevel, 100, 3099},
      {&MistressParameterUtility::GetBuddyExpRequiredForLevel, 0, 0},
      {&MistressParameterUtility::GetSoulbrandExpRequiredForLevel, 3, 30},
      {&MistressParameterUtility::GetSoulbrandExpRequiredForLevel, std::numeric_limits<int32_t>::min(), 0},
      {&MistressParameterUtility::GetSoulbrandExpRequiredForLevel, std::numeric_limits<int32_t>::max(), 0},
  };
  // Levels run from 1 to 100. The lowest int32_t is among the cases because subtracting 1 from it
  // overflows, so a lookup has to check the range before it forms an index.
  for (const Case& c : cases) EXPECT_EQ(c.lookup(c.level), c.expected) << "level " << c.level;
}

TEST_F(MistressParameterTest, ExperienceToClimbSumsTheLevelsPassed) {
  // Powers of two make each sum show which entries went into it. Going from 5 to 8 pays for levels
  // 5, 6 and 7, so 16 + 32 + 64 = 112; the target level's own cost is left out.
  const std::vector<int32_t> t{1, 2, 4, 8, 16, 32, 64, 128, 256, 512};
  EXPECT_EQ(MistressParameterUtility::CalcRequiredExpToLevel(5, 8, t), t[4] + t[5] + t[6]);
  // A target at or below the start costs 0, never a negative amount.
  EXPECT_EQ(MistressParameterUtility::CalcRequiredExpToLevel(8, 8, t), 0);
  EXPECT_EQ(MistressParameterUtility::CalcRequiredExpToLevel(9, 3, t), 0);
  EXPECT_EQ(MistressParameterUtility::CalcRequiredExpToLevel(1, 2, t), 1);
  // Entries past the end are missing, not an error.
  EXPECT_EQ(MistressParameterUtility::CalcRequiredExpToLevel(9, 20, t), 256 + 512);
  EXPECT_EQ(MistressParameterUtility::CalcRequiredExpToLevel(1, 5, {}), 0);
}

TEST_F(MistressParameterTest, WeaponExperienceStillMissingToALevel) {
  Ostrel::Network::Models::EntityUserWeapon w;
  w.level = 3;
  w.exp = 12;
  // Levels 3 and 4 need 30 and 40.
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandExpRequiredForLevel(w.level, w.exp, 5), 30 + 40 - 12);
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandExpRequiredForLevel(w.level, w.exp, 4), 30 - 12);
  // With no level left to climb, the 12 exp already held must not turn the answer into -12.
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandExpRequiredForLevel(w.level, w.exp, 3), 0);
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandExpRequiredForLevel(w.level, w.exp, 1), 0);
}

TEST_F(MistressParameterTest, ExperiencePerPointByAssetType) {
  // Characters have no such rate and get 0, the same answer as an unknown type.
  EXPECT_EQ(MistressParameterUtility::GetExpPerFc(CoreAssetType::Character), 0);
  EXPECT_EQ(MistressParameterUtility::GetExpPerFc(CoreAssetType::Buddy), 7);
  EXPECT_EQ(MistressParameterUtility::GetExpPerFc(CoreAssetType::Soulbrand), 9);
  EXPECT_EQ(MistressParameterUtility::GetExpPerFc(CoreAssetType::Unknown), 0);
}

TEST_F(MistressParameterTest, GrowthMaterialsByRarityAndStep) {
  // Rarity counts from 1 and the step from 0, so (1, 0) is the very first entry. Its first number
  // is 0, which is still a found entry and not an empty result.
  auto first = MistressParameterUtility::GetMaterialsRequiredForAwakening(1, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, (GrowthMaterials{0, 1, 2, 3}));
  auto last = MistressParameterUtility::GetMaterialsRequiredForModification(6, 3);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->unique, 153);
  EXPECT_EQ((*last)[2], 5);
  // Each pair has at least one index outside rarity 1 to 6 or step 0 to 3.
  for (auto [rarity, level] : {std::pair{7, 0}, {3, 4}, {0, 0}, {1, -1}, {-3, 2}}) {
    EXPECT_FALSE(MistressParameterUtility::GetMaterialsRequiredForAwakening(rarity, level)) << rarity << "," << level;
    EXPECT_FALSE(MistressParameterUtility::GetMaterialsRequiredForModification(rarity, level)) << rarity << "," << level;
  }
}

TEST(GrowthMaterialsIndex, NamesTheFourKindsAndZeroElsewhere) {
  const GrowthMaterials m{5, 6, 7, 8};
  EXPECT_EQ(m[0], 5);
  EXPECT_EQ(m[1], 6);
  EXPECT_EQ(m[2], 7);
  EXPECT_EQ(m[3], 8);
  EXPECT_EQ(m[4], 0);
  EXPECT_EQ(m[-1], 0);
}

TEST_F(MistressParameterTest, PassiveSkillBaseRateStopsBeforeTheHighestLevel) {
  // Level 9 reads the ninth entry, 400. The tenth entry, 200, is not handed out: level 10 is the
  // highest and has no next level to raise to.
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandPassiveSkillLevelUpBaseRate(1), 10000);
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandPassiveSkillLevelUpBaseRate(9), 400);
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandPassiveSkillLevelUpBaseRate(10), 0);
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandPassiveSkillLevelUpBaseRate(0), 0);
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandPassiveSkillLevelUpBaseRate(11), 0);
}

TEST_F(MistressParameterTest, LevelCapsAddTheRiseOfTheStep) {
  // Rarity picks the base and the step adds its rise: 70 + 25 = 95, and 21 + 20 = 41. The two
  // kinds of bad index differ: an unknown step adds nothing and leaves 21, while an unknown rarity
  // makes the whole answer 0.
  EXPECT_EQ(MistressParameterUtility::GetCharacterLevelLimit(3, 0), 40);
  EXPECT_EQ(MistressParameterUtility::GetCharacterLevelLimit(6, 4), 95);
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandLevelLimit(1, 2), 41);
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandLevelLimit(1, 5), 21);
  EXPECT_EQ(MistressParameterUtility::GetCharacterLevelLimit(7, 0), 0);
}

TEST_F(MistressParameterTest, EveryLookUpIsEmptyBeforeTheTablesLoad) {
  MistressParameterUtility::SetParam(nullptr);
  Ostrel::Network::Models::EntityUserWeapon w;
  w.level = 1;
  w.exp = 5;
  EXPECT_EQ(MistressParameterUtility::GetUserRankExpRequiredForLevel(1), 0);
  // Without tables the answer is 0, not minus the 5 exp held.
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandExpRequiredForLevel(w.level, w.exp, 3), 0);
  EXPECT_EQ(MistressParameterUtility::GetExpPerFc(CoreAssetType::Buddy), 0);
  EXPECT_FALSE(MistressParameterUtility::GetMaterialsRequiredForAwakening(1, 0));
  EXPECT_EQ(MistressParameterUtility::GetSoulbrandPassiveSkillLevelUpBaseRate(1), 0);
}

// The built-in asset, loaded by the start-up hook as the launcher runs it.
TEST(MistressParameterBuiltIn, TheStartUpHookLoadsCompleteTables) {
  // Clears whatever an earlier test registered, so that a non-null asset after the hook has run
  // can only come from the hook.
  engine::World::Reset();
  ASSERT_EQ(MistressParameterUtility::param(), nullptr);
  engine::RuntimeInitialize::Run(engine::RuntimeInitializeLoadType::BeforeSceneLoad);
  const MistressParameter* loaded = MistressParameterUtility::param();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->userNextRankExp.size(), 100u);
  EXPECT_EQ(loaded->characterNextLevelExp.size(), 100u);
  EXPECT_EQ(loaded->buddyNextLevelExp.size(), 100u);
  EXPECT_EQ(loaded->soulbrandNextLevelExp.size(), 100u);
  EXPECT_EQ(loaded->characterLevelLimitTable.size(), size_t{Defines::NUM_RARITIES});
  EXPECT_EQ(loaded->characterLevelLimitIncreasingTable.size(), size_t{Defines::NUM_AWAKENINGS});
  EXPECT_EQ(loaded->soulbrandLevelLimitIncreasingTable.size(), size_t{Defines::NUM_MODIFICATIONS});
  EXPECT_EQ(loaded->soulbrandPassiveSkillLevelUpRate.size(), size_t{Defines::NUM_SOULBRAND_PASSIVE_SKILL_LEVELS});
  ASSERT_EQ(loaded->awakeningMaterialsTable.size(), size_t{Defines::NUM_RARITIES});
  ASSERT_EQ(loaded->modificationMaterialsTable.size(), size_t{Defines::NUM_RARITIES});
  for (const auto& t : loaded->awakeningMaterialsTable) EXPECT_EQ(t.materialsTable.size(), 4u);
  for (const auto& t : loaded->modificationMaterialsTable) EXPECT_EQ(t.materialsTable.size(), 4u);
  // A cost of 0 could not be told from the answer for a level outside the list.
  for (int32_t v : loaded->characterNextLevelExp) EXPECT_GT(v, 0);
  for (int32_t v : loaded->soulbrandNextLevelExp) EXPECT_GT(v, 0);
  EXPECT_GT(loaded->buddyEnhancementExpPerFc, 0);
  EXPECT_GT(loaded->soulbrandEnhancementExpPerFc, 0);
  // A step that needs nothing at all would make the growth screens free.
  auto materials = MistressParameterUtility::GetMaterialsRequiredForAwakening(1, 0);
  ASSERT_TRUE(materials);
  EXPECT_GT(materials->unique + materials->ng + materials->hg + materials->pg, 0);
  // Drops the built-in tables again so they do not carry over into later tests.
  engine::World::Reset();
  EXPECT_EQ(MistressParameterUtility::param(), nullptr);
}

// A damaged table field is refused whole and keeps its default; the other fields still read.
TEST(MistressParameterReading, AMalformedTableKeepsItsDefault) {
  engine::World::Reset();
  const engine::TypeInfo& info = engine::TypeRegistry::Of<MistressParameter>();
  MistressParameter asset;
  auto read = [&](const char* field, const nlohmann::json& value) {
    const engine::FieldDesc* desc = info.FindField(field);
    EXPECT_NE(desc, nullptr) << field;
    // EXPECT_NE does not stop the lambda, so the pointer is checked again before it is used.
    return desc && desc->read(asset, value, nullptr);
  };
  EXPECT_TRUE(read("awakeningMaterialsTable",
                   nlohmann::json::parse(R"([{"materialsTable": [{"unique": 3, "ng": 1}]}])")));
  // A successful read replaces the table instead of merging into it: six default rows become one.
  // Materials absent from the JSON are 0.
  ASSERT_EQ(asset.awakeningMaterialsTable.size(), 1u);
  EXPECT_EQ(asset.awakeningMaterialsTable[0].materialsTable[0], (GrowthMaterials{3, 1, 0, 0}));
  // The material counts are 16-bit, so 40000 exceeds their maximum of 32767. The next two inputs
  // put a bare number where an object belongs, once at each depth.
  EXPECT_FALSE(read("modificationMaterialsTable",
                    nlohmann::json::parse(R"([{"materialsTable": [{"unique": 40000}]}])")));
  EXPECT_FALSE(read("modificationMaterialsTable", nlohmann::json::parse(R"([{"materialsTable": [7]}])")));
  EXPECT_FALSE(read("modificationMaterialsTable", nlohmann::json::parse(R"([3])")));
  EXPECT_EQ(asset.modificationMaterialsTable.size(), 6u);
  // The valid 1 before the oversized number is not kept either: the list still has its 100 default
  // entries, not one.
  EXPECT_FALSE(read("userNextRankExp", nlohmann::json::parse(R"([1, 5000000000])")));
  EXPECT_EQ(asset.userNextRankExp.size(), 100u);
  EXPECT_TRUE(read("buddyExpItemPoint", 25));
  EXPECT_EQ(asset.buddyExpItemPoint, 25);
}

}  // namespace
