/*
 * Checks how the battle's tuning asset is loaded, kept and looked up. Instance loads it on first
 * use and returns the same object while that lives; tests that need other contents put a folder of
 * their own in place and write the asset there before asking. What the file leaves out or gets
 * wrong falls back to the class's defaults, field by field. The last test needs no asset and tries
 * the size borders on a default config.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/flow/BattleConfig.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "tests/battle/ResourceFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using Battle::BattleConfig;
using Battle::HitStopMode;
using Battle::VibrationMode;

class BattleConfigTest : public engine::testing::EngineTest {};

TEST_F(BattleConfigTest, TheBuiltInAssetLoadsOnceWithItsTuning) {
  BattleConfig* config = BattleConfig::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(BattleConfig::Instance(), config) << "kept after the first load";
  ASSERT_EQ(config->hitStopTimes.size(), 3u);
  EXPECT_EQ(config->hitStopTimes[0].mode, HitStopMode::Light);
  EXPECT_FLOAT_EQ(config->hitStopTimes[0].time, 0.016f);
  EXPECT_EQ(config->hitStopTimes[2].mode, HitStopMode::Heavy);
  EXPECT_FLOAT_EQ(config->hitStopTimes[2].time, 0.16f);
  EXPECT_EQ(config->BodyRadiusBorder, (std::vector<float>{4.5f, 7.5f, 11.5f}));
  EXPECT_EQ(config->BodyHeightBorder, (std::vector<float>{3.5f, 6.5f, 10.5f}));
  EXPECT_FLOAT_EQ(config->MissionFailedBGMFadeout, 3.0f);
}

// The asset is kept while it lives in this world; a new world, or the asset destroyed, loads a
// fresh one with the file's tuning, not the changes made to the last.
TEST_F(BattleConfigTest, ANewWorldOrADestroyedAssetLoadsAFreshOne) {
  // Each case ends the kept asset in its own way; the lambdas capture nothing, so they fit a plain
  // function pointer.
  struct Case {
    const char* name;
    void (*end)(BattleConfig&);
  };
  const Case cases[] = {
      {"world reset", [](BattleConfig&) { engine::World::Reset(); }},
      {"destroyed", [](BattleConfig& config) { engine::DestroyImmediate(&config); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleConfig* config = BattleConfig::Instance();
    ASSERT_NE(config, nullptr);
    // Marks the loaded object. The fresh one must read 1 again, which shows that it came from the
    // file and not from the old instance.
    config->BurstSkillCost = 99;
    // A Ref turns false once its object is gone, so the old asset can be checked without touching
    // it through the plain pointer.
    const engine::Ref<BattleConfig> old(config);
    EXPECT_EQ(BattleConfig::Instance(), config);
    c.end(*config);
    EXPECT_FALSE(old);
    BattleConfig* fresh = BattleConfig::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->BurstSkillCost, 1);
    EXPECT_EQ(BattleConfig::Instance(), fresh);
  }
}

TEST_F(BattleConfigTest, AMissingAssetAnswersNoneAndIsTriedAgainLater) {
  battletest::ResourceFolder folder("battle_config_missing");
  // A failed load is not remembered: the next call, with the file now written, finds it.
  EXPECT_EQ(BattleConfig::Instance(), nullptr);
  folder.Write("DataAsset/BattleConfig.asset", R"({"type": "Battle.BattleConfig", "fields": {"BurstSkillCost": 4}})");
  BattleConfig* config = BattleConfig::Instance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->BurstSkillCost, 4);
  EXPECT_EQ(config->hitStopTimes.size(), 3u) << "fields the asset leaves out keep their defaults";
  EXPECT_FLOAT_EQ(config->DeadCharacterShowTime, 1.4f);
}

TEST_F(BattleConfigTest, AMalformedEntryLeavesItsFieldAtTheDefaults) {
  battletest::ResourceFolder folder("battle_config_malformed");
  // The second entry gives its mode as a string where a number is expected. That spoils the whole
  // list, so the valid first entry with its 0.5 is dropped too, while BurstSkillCost beside it is
  // still read.
  folder.Write("DataAsset/BattleConfig.asset", R"({"type": "Battle.BattleConfig", "fields": {
      "hitStopTimes": [{"mode": 1, "time": 0.5}, {"mode": "heavy", "time": 1}], "BurstSkillCost": 2}})");
  BattleConfig* config = BattleConfig::Instance();
  ASSERT_NE(config, nullptr);
  ASSERT_EQ(config->hitStopTimes.size(), 3u);
  EXPECT_FLOAT_EQ(config->hitStopTimes[0].time, 0.016f) << "nothing of the bad list is taken";
  EXPECT_EQ(config->BurstSkillCost, 2);
}

TEST_F(BattleConfigTest, VibrationsAreLookedUpByModeAndTheFirstEntryOfAModeWins) {
  battletest::ResourceFolder folder("battle_config_vibrations");
  folder.Write("DataAsset/BattleConfig.asset", R"({"type": "Battle.BattleConfig", "fields": {"vibrationInfo": [
      {"mode": 1, "animCurveX": {"keys": [[0, 1, 0, 0]]}, "animCurveY": {"keys": [[0, 2, 0, 0]]}},
      {"mode": 1, "animCurveX": {"keys": [[0, 9, 0, 0]]}},
      {"mode": 9, "animCurveY": {"keys": [[0, 5, 0, 0]]}}]}})");
  BattleConfig* config = BattleConfig::Instance();
  ASSERT_NE(config, nullptr);
  // Three entries but two modes: the second entry of mode 1 is left out.
  EXPECT_EQ(config->vibrations().size(), 2u);
  auto normal = config->FindVibration(VibrationMode::Normal);
  ASSERT_TRUE(normal);
  // X is 1 and not 9, so the later entry of the same mode has not replaced the first.
  EXPECT_FLOAT_EQ(normal->animCurveX.Evaluate(0), 1.0f);
  EXPECT_FLOAT_EQ(normal->animCurveY.Evaluate(0), 2.0f);
  EXPECT_TRUE(config->FindVibration(VibrationMode::vibration_Aarthquake));
  EXPECT_FALSE(config->FindVibration(VibrationMode::Heavy)) << "a mode without an entry shakes nothing";
}

TEST(BattleConfigSizeClassTest, TheClassIsTheFirstBorderStrictlyAboveTheValue) {
  const BattleConfig config;
  struct Case {
    float radius;
    int32_t expected;
  };
  // A value equal to a border belongs to the class above it: 4.4 is below 4.5 and gives 0, 4.5
  // itself gives 1. From 11.5 on no border lies above, and the class is the number of borders, 3.
  for (const Case& c : {Case{0.0f, 0}, Case{4.4f, 0}, Case{4.5f, 1}, Case{7.5f, 2}, Case{11.49f, 2}, Case{11.5f, 3},
                        Case{12.0f, 3}})
    EXPECT_EQ(config.BodyRadiusClass(c.radius), c.expected) << "radius " << c.radius;
  EXPECT_EQ(config.BodyHeightClass(6.5f), 2);
  // Without borders there is nothing to pass, so the class is 0 whatever the value.
  EXPECT_EQ(BattleConfig::SizeClass({}, 3.0f), 0);
}

}  // namespace
