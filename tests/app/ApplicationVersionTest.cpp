/*
 * Checks the conversion between a three-part version text and a single int32 in which a part takes
 * three decimal digits, along with the integer power function of the same class.
 */
#include "app/ApplicationVersion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using app::ApplicationVersion;

// The first part counts millions and the second thousands: "0.2.10" gives 0 + 2 * 1000 + 10 =
// 2010. Leading zeros change nothing, and the largest result, 999999999, fits an int32.
TEST(ApplicationVersionTest, ToIntGivesThreeDigitsPerPart) {
  const std::pair<const char*, int32_t> cases[] = {
      {"0.2.10", 2010}, {"0.0.7", 7}, {"1.0.0", 1000000}, {"999.999.999", 999999999}, {"0.0.0", 0}, {"01.002.3", 1002003},
  };
  for (const auto& [text, number] : cases) {
    const ApplicationVersion::IntResult result = ApplicationVersion::ToInt(text);
    ASSERT_TRUE(result) << text << ": " << result.error;
    EXPECT_EQ(*result.value, number) << text;
    EXPECT_EQ(result.error, "");
  }
}

// The number of parts is checked before their content, so an empty text reports the count. A part
// too large for an Int32 gets its own message, not the one about three digits.
TEST(ApplicationVersionTest, ToIntFailures) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.2", "invalid version string. each version num:3"},
      {"1.2.3.4", "invalid version string. each version num:3"},
      {"", "invalid version string. each version num:3"},
      {"1000.0.0", "Each version limit 3-digit"},
      {"0.0.1000", "Each version limit 3-digit"},
      {"1.x.3", "Input string was not in a correct format."},
      {"1..3", "Input string was not in a correct format."},
      {"1.2.99999999999", "Value was either too large or too small for an Int32."},
  };
  for (const auto& [text, message] : cases) {
    const ApplicationVersion::IntResult result = ApplicationVersion::ToInt(text);
    EXPECT_FALSE(result) << text;
    EXPECT_FALSE(result.value.has_value()) << text;
    EXPECT_EQ(result.error, message) << text;
  }
}

TEST(ApplicationVersionTest, ToStringSplitsIntoThreeParts) {
  EXPECT_EQ(ApplicationVersion::ToString(2010), "0.2.10");
  EXPECT_EQ(ApplicationVersion::ToString(7), "0.0.7");
  EXPECT_EQ(ApplicationVersion::ToString(1002003), "1.2.3");
  EXPECT_EQ(ApplicationVersion::ToString(0), "0.0.0");
  // A first part beyond three digits is written in full.
  EXPECT_EQ(ApplicationVersion::ToString(1234567890), "1234.567.890");
  // The round trip holds for texts without leading zeros; "01.002.3" would come back as "1.2.3".
  for (const char* text : {"0.2.10", "12.0.345", "999.999.999"})
    EXPECT_EQ(ApplicationVersion::ToString(*ApplicationVersion::ToInt(text).value), text);
}

TEST(ApplicationVersionTest, Pow) {
  // A zero base gives 0 even for exponent 0, unlike the other bases.
  EXPECT_EQ(ApplicationVersion::Pow(0, 0), 0);
  EXPECT_EQ(ApplicationVersion::Pow(5, 0), 1);
  EXPECT_EQ(ApplicationVersion::Pow(10, 1), 10);
  EXPECT_EQ(ApplicationVersion::Pow(10, 3), 1000);
  EXPECT_EQ(ApplicationVersion::Pow(10, 6), 1000000);
  EXPECT_EQ(ApplicationVersion::Pow(-2, 3), -8);
  // An exponent of -1 gives the base back, not a fraction.
  EXPECT_EQ(ApplicationVersion::Pow(7, -1), 7);
  EXPECT_EQ(ApplicationVersion::Pow(0, 4), 0);
  // Wraps like 32-bit arithmetic rather than overflowing.
  EXPECT_EQ(ApplicationVersion::Pow(2, 32), 0);
  // 10,000,000,000 less twice 2^32 (8,589,934,592) leaves 1,410,065,408.
  EXPECT_EQ(ApplicationVersion::Pow(10, 10), 1410065408);
}

}  // namespace
