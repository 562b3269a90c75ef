#pragma once
// What the whole-battle tests share: a fresh world whose summons and master tables start and end
// empty, a play of a committed description, and the comparison of a course with its golden log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "battle/skill/effects/InvokeEnemyLoader.h"
#include "data/master/MasterData.h"
#include "tests/battle/resources/FixtureBattleBundles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/WholeBattle.h"

namespace Battle::testing {

class WholeBattleFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Skill::Effects::InvokeEnemyLoader::ResetShared();
  }
  void TearDown() override {
    Master::MasterData::SetMission(nullptr);
    Master::MasterData::Reset();
    EngineTest::TearDown();
  }

  // Plays a committed description; its rounds load their actors through the battle resource
  // store over the fixture's bundles.
  static std::string Play(const std::string& description, WholeBattle::Options options, int* frames = nullptr) {
    FixtureBundleStore store;
    StoreOf(options, store);
    return PlayOnStandIn(description, std::move(options), frames);
  }

  // Plays with the stand-in of the resource cache, whose every load takes one frame: where a
  // test compares presentation timings, which the real loads' own frames would interleave with.
  static std::string PlayOnStandIn(const std::string& description, WholeBattle::Options options, int* frames = nullptr) {
    WholeBattle battle(WholeBattle::LoadDescription(description), options);
    battle.Build();
    EXPECT_TRUE(battle.Run()) << "the battle never quit:\n" << battle.Log();
    if (frames) *frames = battle.frames;
    return battle.Log();
  }

  // Plays a description that battle after battle shares, as the benchmarks play them.
  static std::string PlayShared(std::shared_ptr<const nlohmann::json> description, WholeBattle::Options options) {
    FixtureBundleStore store;
    StoreOf(options, store);
    WholeBattle battle(std::move(description), std::move(options));
    battle.Build();
    EXPECT_TRUE(battle.Run()) << "the battle never quit:\n" << battle.Log();
    return battle.Log();
  }

  // Gives `options` the store, keeping what the test's own preparation does.
  static void StoreOf(WholeBattle::Options& options, FixtureBundleStore& store) {
    options.stores = [&store] { store.Install(); };
    options.prepare = [prepare = std::move(options.prepare)](std::shared_ptr<BattleInfo> info) {
      FixtureBundleStore::UseFixtureModels(*info);
      if (prepare) prepare(std::move(info));
    };
  }

  // A battle heard only through its watcher hears every line a recorded one keeps; one that
  // nobody hears plays the same frames. Gives the recorded log.
  static std::string ExpectWatchedOrUnheardPlaysAsRecorded(const std::string& description, WholeBattle::Options options) {
    int recordedFrames = 0;
    const std::string recorded = Play(description, options, &recordedFrames);
    options.record = false;
    std::string heard;
    options.onRecord = [&heard](const std::string& line) { heard += line + "\n"; };
    int heardFrames = 0;
    EXPECT_EQ(Play(description, options, &heardFrames), "");
    EXPECT_EQ(heard, recorded);
    options.onRecord = nullptr;
    int unheardFrames = 0;
    EXPECT_EQ(Play(description, options, &unheardFrames), "");
    EXPECT_EQ(heardFrames, recordedFrames);
    EXPECT_EQ(unheardFrames, recordedFrames);
    return recorded;
  }

  // Compares the course with its golden log; GAME_REGENERATE_GOLDEN=1 writes it afresh on
  // purpose instead (see README).
  static void ExpectGoldenCourse(const std::string& log, const std::string& golden) {
    engine::testing::ExpectGoldenFile(log, golden);
  }
};

}  // namespace Battle::testing
