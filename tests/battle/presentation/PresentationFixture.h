#pragma once
// Fixture assets of the battle presentation: scripts and cut scenes under
// tests/battle/presentation/data, loaded as built-in resources while a test runs.
#include <filesystem>
#include <string>

#include "engine/Resources.h"
#include "tests/support/EngineTest.h"

namespace Battle::testing {

inline std::filesystem::path PresentationData() {
  return std::filesystem::path(GAME_SOURCE_DIR) / "tests/battle/presentation/data";
}

class PresentationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previous_ = engine::Resources::Root();
    engine::Resources::SetRoot(PresentationData().string());
  }
  void TearDown() override {
    engine::Resources::SetRoot(previous_);
    EngineTest::TearDown();
  }

 private:
  std::string previous_;
};

}  // namespace Battle::testing
