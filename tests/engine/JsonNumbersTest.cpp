/*
 * Checks the range test that guards reading JSON numbers into C++ integers. FitsJson tells whether
 * a value, with its fraction cut off, lies in the target type's range, and lets a value that is
 * not a number through. JsonInteger does the conversion and throws json::type_error for a number
 * out of range or for text.
 */
#include "engine/JsonNumbers.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

TEST(JsonNumbersTest, NumbersFitTheIntegerTheyAreReadInto) {
  struct Case {
    const char* text;
    bool int8, int32, uint32, int64;
  };
  const Case cases[] = {
      {"127", true, true, true, true},
      {"128", false, true, true, true},
      {"-1", true, true, false, true},
      {"-129", false, true, false, true},
      {"2147483647.9", false, true, true, true},  // truncated to the top
      {"2147483648.0", false, false, true, true},
      {"-2147483648.9", false, true, false, true},
      {"-2147483649.0", false, false, false, true},
      {"4294967296", false, false, false, true},
      {"1e300", false, false, false, false},
      {"-1e300", false, false, false, false},
      {"9223372036854775807", false, false, false, true},
      {"9223372036854775808", false, false, false, false},
      {"9.2233720368547758e18", false, false, false, false},  // 2^63
      {"-9.2233720368547758e18", false, false, false, true},  // -2^63
      {"\"text\"", true, true, true, true},                   // no number: left to the type checks
  };
  for (const Case& c : cases) {
    // The parser keeps a whole literal that fits 64 bits as an integer and one with a point or
    // exponent as a double, so 2^63, one past the int64 maximum, is tried in both forms.
    const json value = json::parse(c.text);
    EXPECT_EQ(engine::FitsJson<std::int8_t>(value), c.int8) << c.text;
    EXPECT_EQ(engine::FitsJson<std::int32_t>(value), c.int32) << c.text;
    EXPECT_EQ(engine::FitsJson<std::uint32_t>(value), c.uint32) << c.text;
    EXPECT_EQ(engine::FitsJson<std::int64_t>(value), c.int64) << c.text;
  }
  // An enum is held to its underlying type: 256 is one past the 255 where uint8_t ends.
  enum class Small : std::uint8_t { A };
  EXPECT_FALSE(engine::FitsJson<Small>(json(256)));
  EXPECT_TRUE(engine::FitsJson<std::vector<std::int32_t>>(json::parse("[1, -5, 2.5]")));
  EXPECT_FALSE(engine::FitsJson<std::vector<std::int32_t>>(json::parse("[1, 1e300]")));
  // 1e300 is beyond a float's range too, yet it passes for float elements.
  EXPECT_TRUE(engine::FitsJson<std::vector<float>>(json::parse("[1, 1e300]")));
}

TEST(JsonNumbersTest, IntegersThatDoNotFitAreATypeError) {
  EXPECT_EQ(engine::JsonInteger<int>(json(3.7)), 3);
  EXPECT_EQ(engine::JsonInteger<int>(json(-3.7)), -3);
  EXPECT_THROW(engine::JsonInteger<int>(json(1e300)), json::type_error);
  EXPECT_THROW(engine::JsonInteger<int>(json("3")), json::type_error);
}

}  // namespace
