/*
 * Feeds a gauge with values, turns and actor events, and checks when it rises a level, bursts and
 * falls back. Values are clamped or carried over by the level thresholds in the settings, and a
 * gauge with automatic burst starts a burst state on reaching the next level. That state counts
 * down on the turn manager's event, also listens for the use of the burst skill, and returns the
 * gauge to level 0 when it ends. Gauge events go into one log, so their order can be checked along
 * with their values. The effectors, the factory and the loading of settings assets are tested as
 * well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleTime.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/BurstGaugeFactory.h"
#include "battle/turn/BurstGaugeUtility.h"
#include "battle/turn/effectors/BurstGaugeAttack.h"
#include "battle/turn/effectors/BurstGaugeConstant.h"
#include "battle/turn/effectors/BurstGaugeDamage.h"
#include "battle/turn/effectors/BurstGaugeTemporalAttenuation.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "tests/battle/ResourceFolder.h"
#include "tests/battle/turn/FakeTurnManager.h"
#include "tests/support/EngineTest.h"

namespace Battle::Burst {
namespace {

using Battle::testing::FakeTurnManager;

class BurstGaugeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // With the fake installed, turns pass only when a test calls NextTurn.
    turns = &FakeTurnManager::Install();
    settings = std::make_unique<BurstGaugeSettings>();
    settings->states = {BurstGaugeLevelState{}, BurstGaugeLevelState{}};
    // The thresholds differ so that clamping shows: 50 is half full at level 0 but full at level
    // 1.
    settings->states[0].nextLevelValue = 100.0f;
    settings->states[1].nextLevelValue = 50.0f;
    auto* object = engine::SceneObject::Create("Actor");
    events = object->AddComponent<ActorEvents>();
  }

  // The gauge uses the fixture's settings and events, and its listeners write to log through this,
  // so it must be gone before the fixture is; a local of the test body is. Passing true for
  // autoBurst gives a character's gauge, false an enemy's.
  std::unique_ptr<BurstGauge> Make(bool autoBurst, int32_t turnsPerBurst = 3) {
    auto gauge = std::make_unique<BurstGauge>(settings.get(), turnsPerBurst, autoBurst, events);
    gauge->onLevelChange().Add([this](int32_t a, int32_t b) { log.push_back("level " + std::to_string(a) + ">" + std::to_string(b)); });
    // The cast drops the fraction, so exact values are checked on the gauge and not in the log.
    gauge->onValueChange().Add([this](int32_t l, float v) {
      log.push_back("value " + std::to_string(l) + ":" + std::to_string(static_cast<int>(v)));
    });
    gauge->onBurstStart().Add([this](BurstState* s) { log.push_back("burst " + std::to_string(s->TurnCount())); });
    return gauge;
  }

  FakeTurnManager* turns = nullptr;
  std::unique_ptr<BurstGaugeSettings> settings;
  ActorEvents* events = nullptr;
  std::vector<std::string> log;
};

TEST_F(BurstGaugeTest, ReachingTheThresholdBurstsACharacterGauge) {
  auto gauge = Make(true);
  BurstGaugeUtility::AddConstant(gauge.get(), 100.0f);
  // Reaching exactly 100 is enough. Listeners hear the full value at the old level first, then the
  // level change, then what is left at level 1, and the burst last.
  const std::vector<std::string> expected{"value 0:100", "level 0>1", "value 1:0", "burst 3"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(gauge->Level(), 1);
  EXPECT_EQ(gauge->Value(), 0.0f);
  ASSERT_NE(gauge->burstState(), nullptr);
  EXPECT_EQ(gauge->RemainTurn(), 3);
  EXPECT_TRUE(gauge->IsBurst());
}

TEST_F(BurstGaugeTest, OvershootCarriesIntoLevelOneOnACharacterButNotOnAnEnemy) {
  auto character = Make(true);
  BurstGaugeUtility::AddConstant(character.get(), 130.0f);
  EXPECT_EQ(character->Level(), 1);
  // The part above the threshold is kept: 130 - 100 = 30.
  EXPECT_FLOAT_EQ(character->Value(), 30.0f);

  auto enemy = Make(false);
  BurstGaugeUtility::AddConstant(enemy.get(), 130.0f);
  EXPECT_EQ(enemy->Level(), 0);
  // The enemy holds all 130 above its threshold of 100, while Percentage stops at 1.0 instead of
  // giving 1.3.
  EXPECT_FLOAT_EQ(enemy->Value(), 130.0f);
  EXPECT_TRUE(enemy->IsReadyNextLevel());
  EXPECT_FLOAT_EQ(enemy->Percentage(), 1.0f);
  EXPECT_EQ(enemy->burstState(), nullptr);
}

// A gauge without the automatic burst still tells each change's readiness, below and past its
// threshold, and stays at its level.
TEST_F(BurstGaugeTest, AnEnemyGaugeTellsItsReadinessAtEachChangeWithoutBursting) {
  auto enemy = Make(false);
  std::vector<bool> ready;
  enemy->onChangeValue().Add([&](bool r) { ready.push_back(r); });
  BurstGaugeUtility::AddConstant(enemy.get(), 60.0f);
  BurstGaugeUtility::AddConstant(enemy.get(), 60.0f);
  EXPECT_EQ(ready, (std::vector<bool>{false, true}));
  const std::vector<std::string> expected{"value 0:60", "value 0:120"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(enemy->burstState(), nullptr);
}

TEST_F(BurstGaugeTest, ABurstLastsItsNonInstantTurnsThenStartsOver) {
  // Must be set before the gauge is made, which begins at this value: 10 + 90 reaches 100 and
  // bursts.
  settings->startValue = 10;
  auto gauge = Make(true, 3);
  BurstGaugeUtility::AddConstant(gauge.get(), 90.0f);
  ASSERT_NE(gauge->burstState(), nullptr);
  turns->NextTurn(1, false);
  // An instant turn does not use up the burst: the count goes from 3 to 2 at turn 1, stays there
  // now, and goes to 1 with the next call.
  turns->NextTurn(2, true);
  turns->NextTurn(2, false);
  EXPECT_EQ(gauge->RemainTurn(), 1);
  EXPECT_EQ(gauge->Level(), 1);
  // The last turn runs out, so the gauge goes back to its start value of 10 and the finished burst
  // stops listening to the turn manager.
  turns->NextTurn(3, false);
  EXPECT_EQ(gauge->burstState(), nullptr);
  EXPECT_EQ(gauge->Level(), 0);
  EXPECT_FLOAT_EQ(gauge->Value(), 10.0f);
  EXPECT_TRUE(turns->onNextTurn().Empty());
}

TEST_F(BurstGaugeTest, UsingTheBurstSkillEndsTheBurstAtOnce) {
  auto gauge = Make(true);
  BurstGaugeUtility::AddConstant(gauge.get(), 100.0f);
  // Three turns are still left, so it is the skill use alone that ends this burst.
  events->onUsedBurstSkill().Invoke(3);
  EXPECT_EQ(gauge->burstState(), nullptr);
  EXPECT_EQ(gauge->Level(), 0);
  // The finished burst no longer listens, so a later burst ends only once.
  EXPECT_TRUE(events->onUsedBurstSkill().Empty());
  BurstGaugeUtility::AddConstant(gauge.get(), 100.0f);
  ASSERT_NE(gauge->burstState(), nullptr);
  EXPECT_EQ(events->onUsedBurstSkill().Count(), 1u);
}

TEST_F(BurstGaugeTest, DroppingBelowZeroLowersTheLevelAndEndsTheBurst) {
  auto gauge = Make(true);
  BurstGaugeUtility::AddConstant(gauge.get(), 110.0f);
  ASSERT_EQ(gauge->Level(), 1);
  ASSERT_FLOAT_EQ(gauge->Value(), 10.0f);
  // 10 - 30 = -20 falls below zero, so the shortfall is taken from the threshold of the level
  // beneath: 100 - 20 = 80. Storing that before the burst has ended would lose it, since the end
  // of a burst puts the gauge back at its start value.
  BurstGaugeUtility::AddConstant(gauge.get(), -30.0f);
  // The level drop finishes the burst; the value carried down is stored after that.
  EXPECT_EQ(gauge->burstState(), nullptr);
  EXPECT_EQ(gauge->Level(), 0);
  EXPECT_FLOAT_EQ(gauge->Value(), 80.0f);

  auto enemy = Make(false);
  // An enemy gauge does not rise by adding, so it is put at level 1 directly. Once it is at level
  // 0 there is nothing beneath, and 80 - 100 is held at 0.
  enemy->Initialize(1, 10.0f);
  BurstGaugeUtility::AddConstant(enemy.get(), -30.0f);
  EXPECT_EQ(enemy->Level(), 0);
  EXPECT_FLOAT_EQ(enemy->Value(), 80.0f);
  BurstGaugeUtility::AddConstant(enemy.get(), -100.0f);
  EXPECT_FLOAT_EQ(enemy->Value(), 0.0f);
}

TEST_F(BurstGaugeTest, TheBurstStateTellsARefillAtItsLevelFromALevelRise) {
  auto gauge = Make(false);
  gauge->SetForceBurst(true);
  gauge->Initialize(0, 0.0f);
  // Taken before the state exists, so an equal count at the end shows that the finished state
  // removed its own listener and no other.
  const size_t listeners = gauge->onLevelChange().Count();
  // An enemy gauge has no burst of its own; one started by hand follows the level the same way.
  BurstState state(gauge.get(), 2, false);
  std::vector<std::string> seen;
  state.onLevelUp().Add([&](int32_t l) { seen.push_back("up " + std::to_string(l)); });
  state.onReset().Add([&](int32_t l) { seen.push_back("reset " + std::to_string(l)); });
  state.onFinish().Add([&] { seen.push_back("finish"); });
  gauge->SetToNextLevel();
  // Raised by hand with the old and new level equal, which the state reports as a reset; the call
  // before went from 0 to 1 and was reported as a rise.
  gauge->onLevelChange().Invoke(1, 1);
  BurstGaugeUtility::Damage(gauge.get(), nullptr, nullptr, static_cast<Skill::ISkill*>(nullptr));
  EXPECT_EQ(seen, (std::vector<std::string>{"up 1", "reset 1", "finish"}));
  EXPECT_EQ(gauge->Level(), 0);
  EXPECT_EQ(gauge->onLevelChange().Count(), listeners);
}

TEST_F(BurstGaugeTest, ForcedBurstOffPutsAnEmptyGaugeAtLevelOne) {
  auto gauge = Make(false);
  gauge->SetForceBurst(true);
  // Under the force flag IsBurst is true even though the gauge has not left level 0.
  EXPECT_TRUE(gauge->IsBurst());
  EXPECT_EQ(gauge->Level(), 0);
  gauge->SetForceBurst(false);
  EXPECT_EQ(gauge->Level(), 1);
  // Level 0's threshold, clamped to level 1's range.
  EXPECT_FLOAT_EQ(gauge->Value(), 50.0f);

  // A character's gauge is then full at level 1 and bursts by itself.
  auto character = Make(true);
  character->SetForceBurst(true);
  character->SetForceBurst(false);
  EXPECT_EQ(character->Level(), 1);
  EXPECT_NE(character->burstState(), nullptr);
  EXPECT_FALSE(character->isForceBurst());
}

TEST_F(BurstGaugeTest, AForcedBurstOnlyEndsThroughAFullReset) {
  // With one turn per burst, an ordinary burst would end at the first NextTurn below. The flag is
  // set before the burst starts, and the burst state takes it over.
  auto gauge = Make(true, 1);
  gauge->SetForceBurst(true);
  BurstGaugeUtility::AddConstant(gauge.get(), 100.0f);
  ASSERT_NE(gauge->burstState(), nullptr);
  EXPECT_TRUE(gauge->burstState()->ForceBurst());
  turns->NextTurn(1, false);
  turns->NextTurn(2, false);
  EXPECT_NE(gauge->burstState(), nullptr);
  // With false, both the flag and the burst stay; true clears the flag too, and the burst ends
  // with it.
  gauge->Reset(false);
  EXPECT_NE(gauge->burstState(), nullptr);
  EXPECT_TRUE(gauge->isForceBurst());
  gauge->Reset(true);
  EXPECT_EQ(gauge->burstState(), nullptr);
  EXPECT_FALSE(gauge->isForceBurst());
  EXPECT_EQ(gauge->Level(), 0);
}

TEST_F(BurstGaugeTest, ResetWithoutABurstEmptiesTheGauge) {
  auto gauge = Make(false);
  // 40 is below the threshold, so Reset finds no burst to finish and has to empty the gauge
  // itself.
  BurstGaugeUtility::AddConstant(gauge.get(), 40.0f);
  gauge->Reset(false);
  EXPECT_EQ(gauge->Level(), 0);
  EXPECT_FLOAT_EQ(gauge->Value(), 0.0f);
}

TEST_F(BurstGaugeTest, ChargingRemainingTurnsRefillsOrFinishes) {
  auto gauge = Make(true, 3);
  BurstGaugeUtility::AddConstant(gauge.get(), 100.0f);
  turns->NextTurn(1, false);
  turns->NextTurn(2, false);
  ASSERT_EQ(gauge->RemainTurn(), 1);
  gauge->ChargeRemainTurn(true, 0);
  EXPECT_EQ(gauge->RemainTurn(), 3);
  // 3 + 5 would be 8, but the remaining turns are capped at the burst's length of 3.
  gauge->ChargeRemainTurn(false, 5);
  EXPECT_EQ(gauge->RemainTurn(), 3);
  turns->NextTurn(3, false);
  turns->NextTurn(4, false);
  // Two more turns have left 1, and 1 - 2 is below zero, which ends the burst just as its last
  // turn would.
  gauge->ChargeRemainTurn(false, -2);
  EXPECT_EQ(gauge->burstState(), nullptr);
  EXPECT_EQ(gauge->Level(), 0);
}

TEST_F(BurstGaugeTest, SetToNextLevelMovesUpAndFillsTheNewLevel) {
  auto gauge = Make(false);
  EXPECT_TRUE(gauge->SetToNextLevel());
  EXPECT_EQ(gauge->Level(), 1);
  EXPECT_FLOAT_EQ(gauge->Value(), 50.0f);
  // At the top level the call still succeeds and the level stays at 1.
  EXPECT_TRUE(gauge->SetToNextLevel());
  EXPECT_EQ(gauge->Level(), 1);
  // Emptying the list reaches the gauge at once, because it looks its levels up in the settings
  // and keeps no copy.
  settings->states.clear();
  EXPECT_FALSE(gauge->SetToNextLevel());
  EXPECT_FLOAT_EQ(gauge->Percentage(), 0.0f);
  EXPECT_FALSE(gauge->IsReadyNextLevel());
}

TEST_F(BurstGaugeTest, InitializeClampsLevelAndValue) {
  auto gauge = Make(false);
  // Two levels exist, so 5 becomes 1, and only then is the value held to that level's 50; measured
  // against level 0 it would have become 100.
  gauge->Initialize(5, 500.0f);
  EXPECT_EQ(gauge->Level(), 1);
  EXPECT_FLOAT_EQ(gauge->Value(), 50.0f);
  gauge->Initialize(-1, -5.0f);
  EXPECT_EQ(gauge->Level(), 0);
  EXPECT_FLOAT_EQ(gauge->Value(), 0.0f);
}

// A gauge that never had settings, or whose settings asset is gone, has no state at any level:
// nothing to fill towards, nothing ready, no next level, and every value clamps to zero.
TEST_F(BurstGaugeTest, AGaugeWithoutLiveSettingsHasNoLevelState) {
  // The order matters: the second case destroys the fixture's settings, so no case that needs them
  // can follow.
  for (const bool hadSettings : {false, true}) {
    SCOPED_TRACE(hadSettings ? "settings destroyed" : "no settings");
    BurstGauge gauge(hadSettings ? engine::Ref<BurstGaugeSettings>(settings.get()) : engine::Ref<BurstGaugeSettings>(),
                     3, false, events);
    if (hadSettings) {
      gauge.Initialize(0, 60.0f);
      ASSERT_NE(gauge.LevelState(), nullptr);
      EXPECT_FLOAT_EQ(gauge.Percentage(), 0.6f);
      // The gauge holds an engine::Ref and not a bare pointer, so it notices that the settings are
      // gone.
      settings.reset();
    }
    EXPECT_EQ(gauge.LevelState(), nullptr);
    EXPECT_EQ(gauge.Percentage(), 0.0f);
    EXPECT_FALSE(gauge.IsReadyNextLevel());
    EXPECT_FALSE(gauge.SetToNextLevel());
    gauge.Initialize(0, 30.0f);
    EXPECT_EQ(gauge.Value(), 0.0f);
  }
}

TEST(BurstGaugeEffectorTest, EffectorsComputeFromTheLevelState) {
  BurstGaugeLevelState state;
  state.nextLevelValue = 90.0f;
  state.requiredAttackCount = 3.0f;
  state.changeSpeed = -4.0f;
  Effectors::BurstGaugeAttack attack;
  Effectors::BurstGaugeDamage damage;
  Effectors::BurstGaugeTemporalAttenuation time(0.5f);
  // An attack gives 90 / 3 = 30, so three attacks fill the level, and damage takes the same amount
  // away. The time effector multiplies its 0.5 by the change speed: -4 * 0.5 = -2.
  EXPECT_FLOAT_EQ(attack.Calculate(state), 30.0f);
  EXPECT_FLOAT_EQ(damage.Calculate(state), -30.0f);
  EXPECT_FLOAT_EQ(time.Calculate(state), -2.0f);
  // A count of zero is not divided by; a single attack then gives the whole 90.
  state.requiredAttackCount = 0.0f;
  EXPECT_FLOAT_EQ(attack.Calculate(state), 90.0f);
}

TEST_F(BurstGaugeTest, TheActorSeamSeesReadinessAndAddsTheNextLevel) {
  auto gauge = Make(false);
  std::vector<bool> ready;
  gauge->onChangeValue().Add([&](bool r) { ready.push_back(r); });
  IBurstGauge* seam = gauge.get();
  // The whole threshold is added in one change, so readiness is told once, and without automatic
  // burst the 100 stays at level 0.
  seam->AddNextLevelValue();
  EXPECT_EQ(ready, std::vector<bool>{true});
  EXPECT_FLOAT_EQ(gauge->Value(), 100.0f);
}

TEST_F(BurstGaugeTest, AScheduledChangeAddsEveryDelayUntilItsDurationIsOver) {
  BattleTime::Initialize();
  // A shared pointer this time, because the schedule is handed the gauge for use on later frames.
  std::shared_ptr<BurstGauge> gauge = Make(false);
  BurstGaugeUtility::ScheduleChangeConstant(gauge, 10.0f, 0.1f, 0.25f);
  Step(60);
  // Steps at 0.1, 0.2 and 0.3 summed time; the third passes the duration and ends the loop.
  EXPECT_FLOAT_EQ(gauge->Value(), 30.0f);
  BurstGaugeUtility::SetInterval(gauge, [](float) { return std::make_unique<Effectors::BurstGaugeConstant>(1.0f); },
                                 0.1f, -1, 0);
  Step(30);
  // The exact number of additions is left open; what matters is that the value moved before the
  // cancel and stands still after it.
  const float running = gauge->Value();
  EXPECT_GT(running, 30.0f);
  BurstGaugeUtility::CancelAllSchedules();
  Step(30);
  EXPECT_FLOAT_EQ(gauge->Value(), running);
}

TEST_F(BurstGaugeTest, TheFactoryMakesGaugesAtTheStartValueWithItsSettings) {
  settings->startValue = 20;
  auto* factory = engine::SceneObject::Create("Factory")->AddComponent<BurstGaugeFactory>();
  factory->settings = settings.get();
  auto gauge = factory->Make(4, true, events);
  EXPECT_EQ(gauge->settings(), settings.get());
  EXPECT_EQ(gauge->Level(), 0);
  EXPECT_FLOAT_EQ(gauge->Value(), 20.0f);
  EXPECT_EQ(gauge->BurstTurnCount(), 4);
  EXPECT_TRUE(gauge->isAutoBurst());
  // Compares addresses: the gauge gives out the actor's own event, so a skill use raised on the
  // actor reaches whoever listens through the gauge.
  EXPECT_EQ(gauge->onUsedBurstSkill(), &events->onUsedBurstSkill());
}

TEST_F(BurstGaugeTest, TheBuiltInSettingsAssetLoads) {
  auto asset = engine::Resources::Load<BurstGaugeSettings>("DataAsset/BurstGaugeSettings");
  ASSERT_TRUE(asset);
  ASSERT_NE(asset->GetLevelState(0), nullptr);
  ASSERT_NE(asset->GetLevelState(1), nullptr);
  EXPECT_EQ(asset->GetLevelState(2), nullptr);
}

TEST_F(BurstGaugeTest, ASettingsAssetWithAMalformedLevelKeepsNoLevels) {
  battletest::ResourceFolder folder("burst_gauge_settings_malformed");
  // Here a text stands where a number belongs; the other asset's level only lacks fields.
  folder.Write("DataAsset/Malformed.asset",
               R"({"type": "Battle.Burst.BurstGaugeSettings", "fields": {"states": [{"nextLevelValue": "full"}]}})");
  folder.Write("DataAsset/Partial.asset",
               R"({"type": "Battle.Burst.BurstGaugeSettings", "fields": {"states": [{"changeSpeed": 2}]}})");
  // A bad level leaves the whole list at its default: a gauge over it reads as empty.
  auto malformed = engine::Resources::Load<BurstGaugeSettings>("DataAsset/Malformed");
  ASSERT_TRUE(malformed);
  EXPECT_TRUE(malformed->states.empty());
  EXPECT_EQ(malformed->GetLevelState(0), nullptr);
  auto partial = engine::Resources::Load<BurstGaugeSettings>("DataAsset/Partial");
  ASSERT_TRUE(partial);
  ASSERT_NE(partial->GetLevelState(0), nullptr);
  // Missing fields fall back to the defaults, 100 and 3, and the one given is kept, so an
  // incomplete level is still a usable one.
  EXPECT_FLOAT_EQ(partial->GetLevelState(0)->nextLevelValue, 100.0f);
  EXPECT_FLOAT_EQ(partial->GetLevelState(0)->requiredAttackCount, 3.0f);
  EXPECT_FLOAT_EQ(partial->GetLevelState(0)->changeSpeed, 2.0f);
  EXPECT_EQ(partial->GetLevelState(1), nullptr);
}

}  // namespace
}  // namespace Battle::Burst
