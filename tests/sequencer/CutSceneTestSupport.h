/*
 * Shared support for the cut-scene tests: it reads fixture files, points the resource root at the
 * fixture folder for the length of a test, and builds short position and rotation events for
 * expected lists.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Resources.h"
#include "sequencer/CutSceneEvents.h"
#include "tests/support/EngineTest.h"

namespace sequencer::testing {

inline std::filesystem::path DataFolder() { return std::filesystem::path(GAME_SOURCE_DIR) / "tests/sequencer/data"; }

inline std::string ReadData(const std::string& file) {
  // A file that cannot be opened gives an empty string, not an error.
  std::ifstream in(DataFolder() / file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Preset references resolve against the fixture folder while a test runs.
class CutSceneTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The root is shared state, so it is saved here and put back in TearDown for later tests.
    previous_ = engine::Resources::Root();
    engine::Resources::SetRoot(DataFolder().string());
  }
  void TearDown() override {
    engine::Resources::SetRoot(previous_);
    EngineTest::TearDown();
  }

 private:
  std::string previous_;
};

inline CutSceneEvent Pos(float x, float y, float z) { return {TransformEventType::Position, engine::Vector3(x, y, z)}; }
inline CutSceneEvent Rot(float x, float y, float z) { return {TransformEventType::Rotation, engine::Vector3(x, y, z)}; }

}  // namespace sequencer::testing
