#pragma once
// Comparison of a recorded trace with its committed golden file. GAME_REGENERATE_GOLDEN=1
// writes the file afresh instead, on purpose (see README), and skips the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

inline void ExpectMatchesGolden(const std::string& actual, const std::string& golden) {
  const char* regenerate = std::getenv("GAME_REGENERATE_GOLDEN");
  if (regenerate && std::string(regenerate) == "1") {
    std::ofstream(golden, std::ios::binary) << actual;
    GTEST_SKIP() << "wrote " << golden;
  }
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << golden << " missing; write it on purpose with GAME_REGENERATE_GOLDEN=1";
  std::stringstream recorded;
  recorded << in.rdbuf();
  EXPECT_EQ(actual, recorded.str());
}

}  // namespace testing_support
