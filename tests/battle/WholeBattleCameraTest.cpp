// The seeded battle with the battle scene's camera rig and voices: the course stays the recorded
// one, and the camera follows the actors and plays the battle's cut scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/battle/WholeBattleFixture.h"

namespace Battle::testing {
namespace {

const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.json";
const std::string kGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.golden.txt";
const std::string kCameraGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle_camera.golden.txt";

class WholeBattleCameraTest : public WholeBattleFixture {};

TEST_F(WholeBattleCameraTest, TheRealCameraLeavesTheCourseAsRecordedAndFollowsTheBattle) {
  FixtureBundleStore store;
  WholeBattle::Options options;
  options.battleCamera = true;
  StoreOf(options, store);
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), options);
  battle.Build();
  ASSERT_TRUE(battle.Run()) << battle.Log();
  ExpectGoldenCourse(battle.Log(), kGolden);

  const std::vector<std::string>& course = battle.camera.course;
  std::string all;
  for (const std::string& line : course) all += line + "\n";
  auto count = [&](const std::string& text) {
    return std::count_if(course.begin(), course.end(), [&](const std::string& l) { return l.find(text) == 0; });
  };
  EXPECT_EQ(count("cut scene battle start"), 1) << all;
  EXPECT_GE(count("cut scene wave start"), 1) << all;
  EXPECT_GE(count("follow "), 1) << all;
}

// The voices draw from a stream of their own, so with them the battle keeps its recorded course;
// its lines and then the camera's are committed together.
TEST_F(WholeBattleCameraTest, WithTheVoicesTooTheBattleAndItsCameraFollowTheirRecordedCourse) {
  FixtureBundleStore store;
  WholeBattle::Options options;
  options.battleCamera = true;
  options.battleVoices = true;
  StoreOf(options, store);
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), options);
  battle.Build();
  ASSERT_TRUE(battle.Run()) << battle.Log();
  ExpectGoldenCourse(battle.Log(), kGolden);
  std::string log = battle.Log() + "-- camera\n";
  for (const std::string& line : battle.camera.course) log += line + "\n";
  EXPECT_NE(log.find("win by "), std::string::npos);
  ExpectGoldenCourse(log, kCameraGolden);
}

}  // namespace
}  // namespace Battle::testing
