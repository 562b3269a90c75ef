#pragma once
// Comparing a recorded text with its committed golden file. GAME_REGENERATE_GOLDEN=1 writes
// the file afresh instead, on purpose, and skips the comparison.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::testing {

inline void ExpectGoldenFile(const std::string& recorded, const std::string& golden) {
  const char* regenerate = std::getenv("GAME_REGENERATE_GOLDEN");
  if (regenerate && std::string(regenerate) == "1") {
    std::ofstream(golden, std::ios::binary) << recorded;
    GTEST_SKIP() << "wrote " << golden;
  }
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << golden << " missing; write it on purpose with GAME_REGENERATE_GOLDEN=1";
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(recorded, expected.str());
}

}  // namespace engine::testing
