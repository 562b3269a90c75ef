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
      {0, "P", "0.00%"},
      {0, "P0", "0%"},
      {5, "N010", "5.0000000000"},  // leading zeros of a precision do not count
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
      {1, "0'open", "1open"},              // an unclosed quote runs to the end
      {1, "0\\", "1"},                     // a trailing escape escapes nothing
      {1234567, "#,##0a0", "1,234,56a7"},  // groups follow the digits, not the placeholders
      {-5, "0;;zero", "-5"},               // an empty section falls back to the first
  };
  for (const auto& c : cases) EXPECT_EQ(FormatInteger(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// Digits the placeholders before the point have no room for, a point first included, go in
// front of the first placeholder.
TEST(NumberFormatTest, CustomPatternsKeepTheIntegerPartWithoutPlaceholdersForIt) {
  EXPECT_EQ(FormatDouble(123.456, ".00"), "123.46");
  EXPECT_EQ(FormatDouble(95, "'pts'.0#"), "pts95.0");
  EXPECT_EQ(FormatInteger(7, "."), "7");
  EXPECT_EQ(FormatDouble(0.05, "#.##"), ".05");
}

TEST(NumberFormatTest, ZeroSectionAlsoTakesValuesRoundedToZero) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {-0.4, "0;(0);zero", "zero"}, {-0.001, "#.#;neg;zero", "zero"},
      {-0.6, "0;(0);zero", "(1)"},  {-0.04, "0.0", "0.0"},  // no negative zero either
      {-0.06, "0.0", "-0.1"},       {-0.0, "0.0;(0.0);z", "z"},
      {3, "E+0;x;y", "y"},  // no digit placeholder: everything rounds away
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDouble(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormatTest, CustomExponentsAndPerMille) {
  const IntegerCase cases[] = {
      {12345, "0.0E+0", "1.2E+4"},
      {12345, "0.0E-0", "1.2E4"},  // "-" signs negative exponents only
      {12345, "0.0e0", "1.2e4"},
      {12345, "##0.0E+0", "123.5E+2"},  // every integer placeholder takes a digit
      {12345, "0E+000", "1E+004"},
      {0, "#.##E+0", "0E+0"},
      {12345, "0E+0 E+0", "1E+4 E+0"},  // only the first exponent counts
      {12345, "0E", "12345E"},          // no digit after it: a literal
      {3, "0\xE2\x80\xB0", "3000\xE2\x80\xB0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatInteger(c.value, c.format), c.expected) << c.value << " " << c.format;
  EXPECT_EQ(FormatDouble(0.00012345, "0.00e+00"), "1.23e-04");
  EXPECT_EQ(FormatDouble(0.5, "0\xE2\x80\xB0"), "500\xE2\x80\xB0");
}

// A double is read to 15 significant digits and a float to 7 before any format rounds them,
// midpoints away from zero.
TEST(NumberFormatTest, FloatingPointRoundsFifteenOrSevenDigitsHalfAwayFromZero) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {0.125, "F2", "0.13"},  // an exact midpoint
      {1.005, "F2", "1.01"},  // just below the midpoint in binary, a midpoint in 15 digits
      {2.675, "F2", "2.68"},
      {2.675, "0.00", "2.68"},
      {2.675, "G3", "2.68"},
      {0.1 + 0.2, "", "0.3"},
      {1.0 / 3, "", "0.333333333333333"},
      {123456789012345678.0, "", "1.23456789012346E+17"},
      {-0.0, "P", "0.00%"},
      {-0.0, "", "0"},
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
  EXPECT_EQ(FormatFloat(100.33333f, ""), "100.3333");
  EXPECT_EQ(FormatFloat(0.1f, "0.0000000000"), "0.1000000000");
  EXPECT_EQ(FormatFloat(1e-5f, "G8"), "9.9999998E-06");  // read to 9 digits, then rounded to 8
  EXPECT_EQ(FormatDouble(std::numeric_limits<double>::quiet_NaN(), "N0"), "NaN");
  EXPECT_EQ(FormatDouble(-std::numeric_limits<double>::infinity(), ""), "-Infinity");
}

// "R" writes the 15 (7) digits when they read back as the same value, 17 (9) otherwise.
TEST(NumberFormatTest, RoundTripFormat) {
  EXPECT_EQ(FormatDouble(0.1, "R"), "0.1");
  EXPECT_EQ(FormatDouble(0.1 + 0.2, "R"), "0.30000000000000004");
  EXPECT_EQ(FormatDouble(1.0 / 3, "r"), "0.33333333333333331");
  EXPECT_EQ(FormatDouble(1e-5, "R"), "1E-05");
  EXPECT_EQ(FormatDouble(123456789012345678.0, "R"), "1.2345678901234568E+17");
  EXPECT_EQ(FormatDouble(std::numeric_limits<double>::max(), "R"), "1.7976931348623157E+308");
  EXPECT_EQ(FormatDouble(0.9814491271972656, "R"), "0.98144912719726563");  // an exact midpoint at 17
  EXPECT_EQ(FormatFloat(0.1f, "R"), "0.1");
  EXPECT_EQ(FormatFloat(100.33333f, "R"), "100.333328");
  EXPECT_EQ(FormatFloat(std::numeric_limits<float>::max(), "R"), "3.40282347E+38");
}

TEST(NumberFormatTest, UnusableFormatsGiveNothing) {
  EXPECT_EQ(FormatInteger(1, "Z"), std::nullopt);     // no such standard format
  EXPECT_EQ(FormatInteger(1, "D100"), std::nullopt);  // precision beyond 99
  EXPECT_EQ(FormatDouble(1.5, "D2"), std::nullopt);   // D and X are for integers
  EXPECT_EQ(FormatDouble(1.5, "X"), std::nullopt);
  EXPECT_EQ(FormatInteger(1, "R"), std::nullopt);  // R is for floating point
  EXPECT_EQ(FormatUnsigned(1, "r2"), std::nullopt);
}

// On 8- and 16-bit values a format starting with "x" writes a negative value's two's
// complement, custom patterns included.
TEST(NumberFormatTest, SmallNegativeIntegersUnderAnXFormat) {
  EXPECT_EQ(FormatInteger(-1, "X", 8), "FF");
  EXPECT_EQ(FormatInteger(-1, "x", 16), "ffff");
  EXPECT_EQ(FormatInteger(-1, "x0;(0)", 8), "x255");
  EXPECT_EQ(FormatInteger(-1, "x0;(0)", 32), "(1)");
}

}  // namespace
}  // namespace platform::text
