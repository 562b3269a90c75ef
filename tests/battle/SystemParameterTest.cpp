/*
 * Checks how battle rule values travel from an asset, through the factory's define data, into the
 * static SystemParameter store and out through its getters. Some tests fill the define data by
 * hand to pin down the store's own rules: factor order, first limit wins, unbounded defaults.
 * Others write an asset into a resource folder and look at what the factory makes of it, including
 * when it is absent or partly malformed. The store is shared static state that keeps limits from
 * one Initialize to the next, so the order of Initialize and World::Reset calls decides what a
 * getter returns.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "battle/actors/ISystemParameterLimits.h"
#include "battle/flow/SystemParameter.h"
#include "battle/flow/SystemParameterFactory.h"
#include "engine/Debug.h"
#include "tests/battle/ResourceFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using Battle::ActorParameterType;
using Battle::LimitCalculationMode;
using Battle::ResonanceEffectTargetParameter;
using Battle::SystemParameter;
using Battle::SystemParameterDefineData;
using Battle::SystemParameterFactory;

// The value that stands for no upper limit; its negative is the open lower end of a resonance
// limit.
constexpr float kMax = std::numeric_limits<float>::max();

// The mode defaults to Rate, while an unconfigured key reports Fixed, so checking the mode also
// tells a stored limit from a default one.
SystemParameterDefineData::ParamterVariationLimitData Limit(ActorParameterType type, float up, float down,
                                                             LimitCalculationMode mode = LimitCalculationMode::Rate) {
  SystemParameterDefineData::ParamterVariationLimitData data;
  data.parameterType = type;
  data.limitCalculationMode = mode;
  data.parameterUpRateLimit = up;
  data.parameterDownRateLimit = down;
  return data;
}

// Both ends are signed amounts here, so the lower one may be negative, unlike the variation
// limits, whose open lower end is 0.
SystemParameterDefineData::ResonanceEffectParameterLimitData Resonance(ResonanceEffectTargetParameter target, float up,
                                                                        float down) {
  SystemParameterDefineData::ResonanceEffectParameterLimitData data;
  data.effectType = target;
  data.parameterUpLimit = up;
  data.parameterDownLimit = down;
  return data;
}

// Stored limits are static and the first one for a key wins, so the limit tests depend on starting
// with none left over from another test.
class SystemParameterTest : public engine::testing::EngineTest {};

TEST_F(SystemParameterTest, TheBuiltInAssetGivesTheDefaultRuleValues) {
  engine::Ref<SystemParameterDefineData> data = SystemParameterFactory().MakeSystemParameterDefine();
  ASSERT_TRUE(data);
  SystemParameter::Initialize(*data);
  EXPECT_EQ(SystemParameter::attackSituationFactors(), (std::vector<float>{1.0f, 1.2f, 0.8f}))
      << "ordered Even, Advantage, Disadvantage";
  EXPECT_FLOAT_EQ(SystemParameter::damageRandomUpperLimit(), 1.05f);
  EXPECT_FLOAT_EQ(SystemParameter::damageRandomLowerLimit(), 0.95f);
  EXPECT_EQ(SystemParameter::poisonDamageUpperLimit(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(SystemParameter::defaultHate(), 100);
  // A missing asset yields the same factors and hate through the fallback, so only the absence of
  // the error shows that the asset itself was read.
  EXPECT_FALSE(engine::Debug::HasMessage(engine::LogType::Error, "system parameter"));
}

TEST_F(SystemParameterTest, TheFactorsFollowTheSituationsNotTheAssetsFieldOrder) {
  SystemParameterDefineData data;
  // Three different factors, set in an order other than the stored one: 1.5, 0.9, 0.5 must come
  // out as 0.9, 1.5, 0.5, so any mix-up of two situations shows.
  data.attackTypeVantageFactor = 1.5f;
  data.attackTypeEvenFactor = 0.9f;
  data.attackTypeDrawbackFactor = 0.5f;
  data.defaultHate = 40;
  // One decay table with two steps of value and rate; the second step, 200 with 0.25, is the one
  // read back below.
  data.normalAttackDecayDataArray = {{{{100.0f, 0.5f}, {200.0f, 0.25f}}}};
  SystemParameter::Initialize(data);
  EXPECT_EQ(SystemParameter::attackSituationFactors(), (std::vector<float>{0.9f, 1.5f, 0.5f}));
  EXPECT_EQ(SystemParameter::defaultHate(), 40);
  ASSERT_EQ(SystemParameter::normalAttackDecayDataArray().size(), 1u);
  ASSERT_EQ(SystemParameter::normalAttackDecayDataArray()[0].decayData.size(), 2u);
  EXPECT_FLOAT_EQ(SystemParameter::normalAttackDecayDataArray()[0].decayData[1].decayRate, 0.25f);
}

TEST_F(SystemParameterTest, TheFirstLimitForAKeyWinsWithinAnAssetAndAcrossBattles) {
  SystemParameterDefineData first;
  // The same key twice in one list: 3.0 is stored and the later 9.0 is ignored.
  first.paramterVariationLimitDataList = {Limit(ActorParameterType::Attack, 3.0f, 0.5f),
                                          Limit(ActorParameterType::Attack, 9.0f, 0.1f)};
  first.resonanceEffectParameterLimitDataList = {Resonance(ResonanceEffectTargetParameter::HP, 2.0f, -1.0f),
                                                 Resonance(ResonanceEffectTargetParameter::HP, 8.0f, -8.0f)};
  SystemParameter::Initialize(first);

  // Initialised without a reset in between, as a following battle would be. Attack is already
  // stored, so 7.0 is dropped, while Defense is new and 4.0 is taken.
  SystemParameterDefineData second;
  second.paramterVariationLimitDataList = {Limit(ActorParameterType::Attack, 7.0f, 0.7f),
                                           Limit(ActorParameterType::Defense, 4.0f, 0.4f)};
  SystemParameter::Initialize(second);

  const auto attack = SystemParameter::GetParameterVariationLimit(ActorParameterType::Attack);
  EXPECT_FLOAT_EQ(attack.parameterUpRateLimit, 3.0f);
  // The lower end stays with its own entry as well: 0.5, not the 0.1 or 0.7 of the entries that
  // lost, so limits are not merged end by end.
  EXPECT_FLOAT_EQ(attack.parameterDownRateLimit, 0.5f);
  EXPECT_EQ(attack.limitCalculationMode, LimitCalculationMode::Rate);
  EXPECT_FLOAT_EQ(SystemParameter::GetParameterVariationLimit(ActorParameterType::Defense).parameterUpRateLimit, 4.0f)
      << "a later battle still adds keys not stored yet";
  const auto hp = SystemParameter::GetResonanceEffectParameterUpRateLimit(ResonanceEffectTargetParameter::HP);
  EXPECT_FLOAT_EQ(hp.parameterUpLimit, 2.0f);
  EXPECT_FLOAT_EQ(hp.parameterDownLimit, -1.0f);
}

TEST_F(SystemParameterTest, UnconfiguredKeysGetTheUnboundedDefaults) {
  // Empty define data stores no limits, so the getters below have to make up their answer.
  SystemParameter::Initialize(SystemParameterDefineData{});
  const auto limit = SystemParameter::GetParameterVariationLimit(ActorParameterType::Hp);
  // The answer carries the key that was asked for, even though nothing is stored under it.
  EXPECT_EQ(limit.parameterType, ActorParameterType::Hp);
  EXPECT_EQ(limit.limitCalculationMode, LimitCalculationMode::Fixed);
  EXPECT_EQ(limit.parameterUpRateLimit, kMax);
  // The open ends differ: a variation limit stops at 0 below, a resonance limit reaches down to
  // the negative maximum.
  EXPECT_EQ(limit.parameterDownRateLimit, 0.0f);
  const auto resonance = SystemParameter::GetResonanceEffectParameterUpRateLimit(ResonanceEffectTargetParameter::Attack);
  EXPECT_EQ(resonance.effectType, ResonanceEffectTargetParameter::Attack);
  EXPECT_EQ(resonance.parameterUpLimit, kMax);
  EXPECT_EQ(resonance.parameterDownLimit, -kMax);
}

TEST_F(SystemParameterTest, AWorldResetLeavesNoRuleValueOrLimitOfTheLastBattle) {
  SystemParameterDefineData data;
  data.attackTypeVantageFactor = 1.5f;
  data.damageRandomLowerLimit = 0.9f;
  data.damageRandomUpperLimit = 1.1f;
  data.defaultHate = 7;
  data.paramterVariationLimitDataList = {Limit(ActorParameterType::Attack, 3.0f, 0.5f)};
  SystemParameter::Initialize(data);
  // Makes sure the values were really stored, since the zeros after the reset would otherwise
  // prove nothing.
  ASSERT_FLOAT_EQ(SystemParameter::damageRandomUpperLimit(), 1.1f);

  // Clears the plain values to zero, the factor list to empty and the stored limits to none; the
  // define data's own defaults do not come back until the next Initialize.
  engine::World::Reset();
  EXPECT_TRUE(SystemParameter::attackSituationFactors().empty());
  EXPECT_EQ(SystemParameter::damageRandomLowerLimit(), 0.0f);
  EXPECT_EQ(SystemParameter::damageRandomUpperLimit(), 0.0f);
  EXPECT_EQ(SystemParameter::defaultHate(), 0);
  EXPECT_EQ(SystemParameter::GetParameterVariationLimit(ActorParameterType::Attack).parameterUpRateLimit, kMax);

  // And the next battle's values are kept again after the reset.
  data.paramterVariationLimitDataList = {Limit(ActorParameterType::Attack, 9.0f, 0.1f)};
  // The first limit for a key wins, so reading 9.0 below is possible only if the reset dropped the
  // earlier 3.0.
  SystemParameter::Initialize(data);
  // Index 1 is the advantage factor; at() would throw if the list were still empty after the
  // reset.
  EXPECT_FLOAT_EQ(SystemParameter::attackSituationFactors().at(1), 1.5f);
  EXPECT_FLOAT_EQ(SystemParameter::GetParameterVariationLimit(ActorParameterType::Attack).parameterUpRateLimit, 9.0f);
}

TEST_F(SystemParameterTest, TheActorParametersReadTheStoredLimitsOnceInitialised) {
  SystemParameterDefineData data;
  data.paramterVariationLimitDataList = {Limit(ActorParameterType::Hp, 2.0f, 0.25f)};
  data.resonanceEffectParameterLimitDataList = {Resonance(ResonanceEffectTargetParameter::Defense, 1.5f, -0.5f)};
  // Asked before Initialize, the free function gives the unbounded default. The query must not
  // store that default, or the first-wins rule would keep out the 2.0 expected below.
  EXPECT_EQ(Battle::GetParameterVariationLimit(ActorParameterType::Hp).parameterUpRateLimit, kMax);
  SystemParameter::Initialize(data);
  EXPECT_FLOAT_EQ(Battle::GetParameterVariationLimit(ActorParameterType::Hp).parameterUpRateLimit, 2.0f);
  EXPECT_FLOAT_EQ(
      Battle::GetResonanceEffectParameterUpRateLimit(ResonanceEffectTargetParameter::Defense).parameterDownLimit, -0.5f);
}

TEST_F(SystemParameterTest, TheAssetReadsItsLimitListsAndDecayTables) {
  battletest::ResourceFolder folder("system_parameter_lists");
  // Each list leaves out some members, so the test covers both reading given values and keeping
  // defaults for the rest.
  folder.Write("DataAssets/System/SystemParameterDefineData.asset",
               R"({"type": "Battle.SystemParameterDefineData", "fields": {
                   "defaultHate": 70,
                   "paramterVariationLimitDataList": [
                     {"name": "Attack", "parameterType": 1, "limitCalculationMode": 1, "parameterUpRateLimit": 2.5},
                     {"name": "Defense", "parameterType": 2}],
                   "resonanceEffectParameterLimitDataList": [{"effectType": 4, "parameterUpLimit": 1.25}],
                   "skillAttackDecayDataArray": [{"decayData": [{"decayValue": 500, "decayRate": 0.5}]}]}})");
  engine::Ref<SystemParameterDefineData> data = SystemParameterFactory().MakeSystemParameterDefine();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->defaultHate, 70);
  ASSERT_EQ(data->paramterVariationLimitDataList.size(), 2u);
  EXPECT_EQ(data->paramterVariationLimitDataList[0].name, "Attack");
  EXPECT_FLOAT_EQ(data->paramterVariationLimitDataList[0].parameterUpRateLimit, 2.5f);
  EXPECT_EQ(data->paramterVariationLimitDataList[1].parameterUpRateLimit, kMax) << "missing members keep defaults";
  ASSERT_EQ(data->resonanceEffectParameterLimitDataList.size(), 1u);
  // Only the upper limit is given in the asset, so the lower one keeps its open default.
  EXPECT_EQ(data->resonanceEffectParameterLimitDataList[0].parameterDownLimit, -kMax);
  ASSERT_EQ(data->skillAttackDecayDataArray.size(), 1u);
  // Written as the whole number 500 in the asset and read into a float.
  EXPECT_FLOAT_EQ(data->skillAttackDecayDataArray[0].decayData[0].decayValue, 500.0f);
}

TEST_F(SystemParameterTest, AMissingAssetFallsBackToTheDefaultsWithAnError) {
  // Nothing is written into the folder, so the factory finds no asset to load.
  battletest::ResourceFolder folder("system_parameter_missing");
  // Cleared first, so the error found below can only come from this call of the factory.
  engine::Debug::ClearMessages();
  engine::Ref<SystemParameterDefineData> data = SystemParameterFactory().MakeSystemParameterDefine();
  // The factory still returns data when the asset is missing, so its result can be passed to
  // Initialize as usual.
  ASSERT_TRUE(data);
  EXPECT_FLOAT_EQ(data->attackTypeVantageFactor, 1.2f);
  EXPECT_EQ(data->defaultHate, 100);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "system parameter asset"));
  SystemParameter::Initialize(*data);
  EXPECT_EQ(SystemParameter::attackSituationFactors(), (std::vector<float>{1.0f, 1.2f, 0.8f}));
}

TEST_F(SystemParameterTest, AMalformedLimitListIsLeftOutAndTheRestIsRead) {
  battletest::ResourceFolder folder("system_parameter_malformed");
  // The first variation entry is well formed and the second has text where a number belongs; the
  // resonance list holds a bare number in place of an object.
  folder.Write("DataAssets/System/SystemParameterDefineData.asset",
               R"({"type": "Battle.SystemParameterDefineData", "fields": {"defaultHate": 55,
                   "paramterVariationLimitDataList": [{"parameterType": 1}, {"parameterType": "Hp"}],
                   "resonanceEffectParameterLimitDataList": [7]}})");
  engine::Ref<SystemParameterDefineData> data = SystemParameterFactory().MakeSystemParameterDefine();
  ASSERT_TRUE(data);
  // A bad list does not spoil the fields beside it: 55 is read, not the default 100.
  EXPECT_EQ(data->defaultHate, 55);
  // The list is dropped as a whole, so the well-formed first entry goes with the bad one and no
  // half-read list reaches the store.
  EXPECT_TRUE(data->paramterVariationLimitDataList.empty());
  EXPECT_TRUE(data->resonanceEffectParameterLimitDataList.empty());
}

}  // namespace
