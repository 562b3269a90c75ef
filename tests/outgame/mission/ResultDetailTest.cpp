// The result report: turns per wave, nulls for what was not used, the helper's id, and the
// text itself byte for byte.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "outgame/mission/ResultDetailBuilder.h"
#include "tests/outgame/mission/MissionBattleFixture.h"
#include "tests/support/GoldenFile.h"

namespace mission_test {
namespace {

using Battle::BattleCounter;
using Battle::ResultDetail;
using OutGame::Mission::ResultDetailBuilder;
using Ostrel::Network::Models::BattleResultType;

// The input is the running turn count at the end of each wave, so a wave's own turns are the
// difference to the wave before: {3, 5, 9} gives 3, 5 - 3 = 2 and 9 - 5 = 4. A 0 means the wave
// was not finished, and plain subtraction would give -3 there.
TEST(ResultDetailWavesTest, TurnsPerWaveFromTheRunningCount) {
  struct Case {
    std::vector<int32_t> finished;
    std::vector<int32_t> turns;
  };
  const Case cases[] = {
      {{4}, {4}},
      {{3, 5, 9}, {3, 2, 4}},
      // A lost battle leaves later waves without an end: 0 turns, never a negative count.
      {{3, 0, 0}, {3, 0, 0}},
      {{0}, {0}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ResultDetailBuilder::WaveTurns(c.finished), c.turns);
}

TEST(ResultDetailTimeTest, StartedAtIsZeroPadded) {
  // Month, day, hour, minute and second all have one digit, so every field that needs padding is
  // covered.
  const auto local = *platform::DateTime::FromParts(2017, 3, 2, 9, 5, 7);
  EXPECT_EQ(ResultDetailBuilder::FormatStartedAt(local), "2017-03-02 09:05:07");
  EXPECT_EQ(ResultDetailBuilder::FormatStartedAt(*platform::DateTime::FromParts(2020, 12, 31, 23, 59, 59)),
            "2020-12-31 23:59:59");
}

// One character has used a skill and the other none, and neither buddy has used any, so the same
// counts show both the kept and the nulled lists.
BattleCounter::CountData Counts() {
  BattleCounter::CountData counts;
  counts.linkAid = 2;
  counts.executedContinue = 1;
  counts.wavesFinishedTurn = {3, 5, 9};
  ResultDetail::Character used;
  used.character_id = 1;
  used.burst_count = 1;
  used.skills = {{301, 0}, {302, 2}};
  ResultDetail::Character idle;
  idle.character_id = 10;
  idle.dead_count = 1;
  idle.skills = {{401, 0}};
  counts.allies = {used, idle};
  counts.buddies = {{40, {{401, 0}}}, {42, {{403, 0}}}};
  // The user id is blank in the counts; Build fills it from its helper argument, as the h777 check
  // shows.
  counts.support = ResultDetail::Support{"", 41, 0};
  counts.deadOpponentIDs = {2, 1, 4};
  return counts;
}

TEST(ResultDetailTest, WritesEveryKeyInOrderWithNulls) {
  const auto local = *platform::DateTime::FromParts(2017, 3, 2, 9, 5, 7);
  const ResultDetail detail = ResultDetailBuilder::Build(Counts(), BattleResultType::Win, 2, "h777", local, 2.0f);
  const std::string text = ResultDetailBuilder::ToJson(detail);
  // No buddy skill used: null buddies; the helper's entry even with no use; a character without
  // a used skill has null skills, the other keeps all its entries.
  engine::testing::ExpectGoldenFile(text + "\n", DataPath("result_detail_counts.golden.txt"));
  // Parsing is only for looking values up. nlohmann::json sorts its keys, so their order in the
  // report is covered by the golden text alone.
  const auto j = nlohmann::json::parse(text);
  EXPECT_TRUE(j["buddies"].is_null());
  EXPECT_EQ(j["support"]["skill_count"], 0);
  EXPECT_EQ(j["support"]["user_id"], "h777");
  EXPECT_TRUE(j["characters"][1]["skills"].is_null());
  EXPECT_EQ(j["characters"][0]["skills"].size(), 2u);
  EXPECT_EQ(j["speed"], 2);
}

// The reverse of the nulls above: a single use is enough to keep the whole buddy list, the unused
// buddy included, and no support entry gives a null.
TEST(ResultDetailTest, UsedBuddiesAndNoHelper) {
  BattleCounter::CountData counts = Counts();
  counts.buddies[1].skills[0].count = 3;
  counts.support.reset();
  const ResultDetail detail = ResultDetailBuilder::Build(counts, BattleResultType::Lose, 1, "", platform::DateTime(), 1.0f);
  const auto j = nlohmann::json::parse(ResultDetailBuilder::ToJson(detail));
  ASSERT_TRUE(j["buddies"].is_array());
  EXPECT_EQ(j["buddies"].size(), 2u);
  EXPECT_EQ(j["buddies"][1]["skills"][0]["count"], 3);
  EXPECT_TRUE(j["support"].is_null());
  EXPECT_EQ(j["result"], 2);
  // The ids keep the order they were counted in and are not sorted.
  EXPECT_EQ(j["dead_member_ids"], nlohmann::json::array({2, 1, 4}));
}

class CountedDetailTest : public MissionBattleTest {};

// The report carries the third argument of Dead. The repeated 3 appears once, at its first place.
TEST_F(CountedDetailTest, ATwiceDefeatedEnemyIsListedOnce) {
  Battle::BattleInfo info;
  // The counter is static, so it is started afresh before the deaths are counted.
  Battle::BattleCounter::Initialize(info);
  Battle::BattleCounter::Dead(501, false, 3);
  Battle::BattleCounter::Dead(501, false, 3);
  Battle::BattleCounter::Dead(502, false, 4);
  const ResultDetail detail = ResultDetailBuilder::Build(*Battle::BattleCounter::GetCountData(), BattleResultType::Win, 2,
                                                         "", platform::DateTime(), 1.0f);
  EXPECT_EQ(detail.dead_member_ids, (std::vector<int32_t>{3, 4}));
}

}  // namespace
}  // namespace mission_test
