#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/text/NumberFormat.h"

namespace platform::text {
namespace {

struct IntegerCase {
  std::int64_t value;
  const char* format;
  std::optional<std::string> expected;
};

TEST(NumberFormatTest, IntegersByStandardFormat) {
  const IntegerCase cases[] = {
      {7, "D4", "0007"},
      {12345, "D3", "12345"},  // more digits than asked are written whole
      {-7, "D3", "-007"},
      {0, "D", "0"},
      {1234567, "N0", "1,234,567"},
      {-1234, "N", "-1,234.00"},
      {999, "N0", "999"},
      {1234, "F1", "1234.0"},
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFF"},  // 32-bit two's complement
      {12345, "G", "12345"},
      {12345, "G3", "1.23E+04"},
      {12345, "", "12345"},
      {12, "P0", "1,200%"},
      {1234, "C",
       "\xC2\xA5"
       "1,234"},
      {1234, "E2", "1.23E+003"},
      {std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    const int bits = c.value == -1 ? 32 : 64;
    EXPECT_EQ(FormatInteger(c.value, c.format, bits), c.expected) << c.value << " " << c.format;
  }
}

TEST(NumberFormatTest, CustomPatterns) {
  const IntegerCase cases[] = {
      {1234567, "#,#", "1,234,567"},
      {0, "#,#", ""},  // nothing to write: no zero placeholder
      {0, "#,0", "0"},
      {5, "000", "005"},
      {12345, "00", "12345"},
      {42, "#'pts'", "42pts"},
      {42, "\\##", "#42"},
      {-5, "0;(0)", "(5)"},
      {0, "0;(0);zero", "zero"},
      {-5, "0", "-5"},
      {1234567, "#,##0,K", "1,235K"},  // a comma before the end scales by a thousand
      {3, "0.00", "3.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatInteger(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormatTest, FloatingPointRoundsExactDecimalHalfAwayFromZero) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {0.125, "F2", "0.13"},  // an exact midpoint
      {1.005, "F2", "1.00"},  // just below the midpoint in binary
      {1234.5678, "N2", "1,234.57"},
      {-0.001, "F2", "0.00"},
      {0.5, "P1", "50.0%"},
      {1.5, "", "1.5"},
      {0.1, "", "0.1"},
      {1e15, "", "1E+15"},
      {123456789012345.0, "", "123456789012345"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {3.14159, "G3", "3.14"},
      {3.14159, "0.##", "3.14"},
      {3.1, "0.00#", "3.10"},
      {0.25, "#0.0%", "25.0%"},
      {1234.5, "E3", "1.235E+003"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDouble(c.value, c.format), c.expected) << c.value << " " << c.format;
  EXPECT_EQ(FormatFloat(0.1f, ""), "0.1");
  EXPECT_EQ(FormatDouble(std::numeric_limits<double>::quiet_NaN(), "N0"), "NaN");
  EXPECT_EQ(FormatDouble(-std::numeric_limits<double>::infinity(), ""), "-Infinity");
}

TEST(NumberFormatTest, UnusableFormatsGiveNothing) {
  EXPECT_EQ(FormatInteger(1, "Z"), std::nullopt);       // no such standard format
  EXPECT_EQ(FormatInteger(1, "D100"), std::nullopt);    // precision beyond two digits
  EXPECT_EQ(FormatInteger(1, "0'open"), std::nullopt);  // unclosed quote
  EXPECT_EQ(FormatInteger(1, "0\\"), std::nullopt);     // trailing escape
  EXPECT_EQ(FormatDouble(1.5, "D2"), std::nullopt);     // D and X are for integers
  EXPECT_EQ(FormatDouble(1.5, "X"), std::nullopt);
}

}  // namespace
}  // namespace platform::text
