/*
 * Checks colour arithmetic, conversion between float and 8-bit channels, HSV conversion, and
 * reading and writing of HTML colour strings. Conversion, parsing and rejection run as
 * parameterised suites, where a table of cases feeds one test body. Float colours may leave the 0
 * to 1 range, and clamping happens on conversion to bytes. Parsed colours are compared as Color32,
 * so tiny float differences do not matter.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"

namespace engine {
namespace {

struct ToColor32Case {
  float channel;
  uint8_t expected;
};
// GoogleTest finds this by argument-dependent lookup to describe a failing case, so it must stay
// in the struct's namespace.
void PrintTo(const ToColor32Case& c, std::ostream* os) { *os << c.channel; }

class ColorToColor32Test : public ::testing::TestWithParam<ToColor32Case> {};

TEST_P(ColorToColor32Test, ClampsScalesAndRoundsHalfToEven) {
  const ToColor32Case& c = GetParam();
  Color32 converted(Color(c.channel, 0.0F, 0.0F, 1.0F));
  // The casts make failures print numbers; a uint8_t would be printed as a character.
  EXPECT_EQ(static_cast<int>(converted.r), static_cast<int>(c.expected)) << "channel " << c.channel;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColorToColor32Test,
    ::testing::Values(ToColor32Case{0.0F, 0}, ToColor32Case{1.0F, 255}, ToColor32Case{-0.5F, 0},
                      ToColor32Case{2.0F, 255},
                      // 127.5 rounds to the even 128, 178.5 (from 0.7f) to the even 178.
                      ToColor32Case{0.5F, 128}, ToColor32Case{0.7F, 178}, ToColor32Case{0.2F, 51},
                      ToColor32Case{0.999F, 255}, ToColor32Case{0.001F, 0},
                      ToColor32Case{0.003F, 1},
                      ToColor32Case{std::numeric_limits<float>::quiet_NaN(), 0}));

TEST(ColorTest, Color32ToColorDividesBy255) {
  Color c(Color32(255, 51, 0, 128));
  EXPECT_FLOAT_EQ(c.r, 1.0F);
  EXPECT_FLOAT_EQ(c.g, 0.2F);
  EXPECT_FLOAT_EQ(c.b, 0.0F);
  EXPECT_FLOAT_EQ(c.a, 128.0F / 255.0F);
  EXPECT_EQ(Color32(c), Color32(255, 51, 0, 128));
}

TEST(ColorTest, ArithmeticCoversAllFourChannelsAndEqualityIsApproximate) {
  EXPECT_EQ(Color(0.5F, 0.5F, 0.5F, 0.5F) * Color(0.5F, 1.0F, 0.0F, 2.0F),
            Color(0.25F, 0.5F, 0.0F, 1.0F));
  // Alpha takes part like the other channels: 1 - 1 leaves 0 here, and the sum below reaches 2
  // because nothing is clamped.
  EXPECT_EQ(Color::white - Color::red, Color(0, 1, 1, 0));
  EXPECT_EQ(Color::red + Color::blue, Color(1, 0, 1, 2));
  EXPECT_EQ(Color::white * 0.5F, Color(0.5F, 0.5F, 0.5F, 0.5F));
  EXPECT_EQ(Color::white / 4.0F, Color(0.25F, 0.25F, 0.25F, 0.25F));
  // A difference of about 4e-6 still counts as equal, while 1e-4 in the next check does not. The
  // three-argument constructor sets alpha to 1.
  EXPECT_EQ(Color(0.1F, 0.2F, 0.3F), Color(0.100004F, 0.2F, 0.3F, 1.0F));
  EXPECT_NE(Color(0.1F, 0.2F, 0.3F), Color(0.1001F, 0.2F, 0.3F, 1.0F));
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5F), Color(0.5F, 0.5F, 0.5F, 1.0F));
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0F), Color::white);
  EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::white, 2.0F), Color(2, 2, 2, 2));
  // Green weighs 0.587, so half green adds 0.2935 to the full red weight of 0.299.
  EXPECT_FLOAT_EQ(Color(1.0F, 0.5F, 0.0F).Grayscale(), 0.299F + 0.2935F);
  // The alpha of 5 is ignored; only red, green and blue compete.
  EXPECT_FLOAT_EQ(Color(0.2F, 0.9F, 0.4F, 5.0F).MaxColorComponent(), 0.9F);
  EXPECT_FLOAT_EQ(Color::yellow.g, 235.0F / 255.0F);
}

// Halfway to 255 is 127.5, which becomes 127 here, whereas converting a float Color of 0.5 gives
// 128. The factor is clamped, so 7 ends on the target.
TEST(ColorTest, Color32LerpTruncates) {
  Color32 from(0, 0, 0, 255);
  Color32 to(255, 10, 3, 255);
  EXPECT_EQ(Color32::Lerp(from, to, 0.5F), Color32(127, 5, 1, 255));
  EXPECT_EQ(Color32::Lerp(from, to, 7.0F), to);
}

TEST(ColorTest, HsvConversions) {
  // A hue of 0.25 is 1.5 sixths of the circle, halfway from yellow to green, so red has dropped to
  // 0.5.
  EXPECT_EQ(Color::HSVToRGB(0.25F, 1.0F, 1.0F), Color(0.5F, 1.0F, 0.0F, 1.0F));
  EXPECT_EQ(Color::HSVToRGB(0.0F, 0.0F, 0.4F), Color(0.4F, 0.4F, 0.4F, 1.0F));
  EXPECT_EQ(Color::HSVToRGB(1.0F, 1.0F, 1.0F), Color::red);
  // Hue 1 wraps to red, but a hue beyond the circle gives black rather than wrapping again.
  EXPECT_EQ(Color::HSVToRGB(2.0F, 1.0F, 1.0F), Color::black);
  // By default a value above 1 is kept as a bright colour; passing false clamps the channels to 1.
  EXPECT_EQ(Color::HSVToRGB(0.5F, 1.0F, 2.0F), Color(0, 2, 2, 1));
  EXPECT_EQ(Color::HSVToRGB(0.5F, 1.0F, 2.0F, false), Color::cyan);

  // The second colour has red on top and more blue than green, so its raw hue is negative, about
  // -0.04, and must wrap to about 0.96 to stay in range.
  for (const Color& original :
       {Color(0.2F, 0.4F, 0.6F), Color(0.9F, 0.1F, 0.3F), Color(0.5F, 0.5F, 0.1F)}) {
    float h = 0.0F, s = 0.0F, v = 0.0F;
    Color::RGBToHSV(original, h, s, v);
    EXPECT_GE(h, 0.0F);
    EXPECT_LT(h, 1.0F);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), original) << h << " " << s << " " << v;
  }
  // Starting from 1 proves that black overwrites all three outputs with 0; its zero value would
  // otherwise be a divisor for saturation.
  float h = 1.0F, s = 1.0F, v = 1.0F;
  Color::RGBToHSV(Color::black, h, s, v);
  EXPECT_EQ(h, 0.0F);
  EXPECT_EQ(s, 0.0F);
  EXPECT_EQ(v, 0.0F);
  Color::RGBToHSV(Color(0.0F, 0.0F, 1.0F), h, s, v);
  EXPECT_FLOAT_EQ(h, 2.0F / 3.0F);
}

struct ParseCase {
  std::string text;
  Color32 expected;
};
// The quotes make leading and trailing spaces visible in failure messages.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ColorParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ColorParseTest, AcceptsHexFormsAndNames) {
  const ParseCase& c = GetParam();
  Color parsed = Color::clear;
  ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
  EXPECT_EQ(Color32(parsed), c.expected) << c.text;
}

// Short forms double each digit, so #F80 reads as FF, 88, 00, which is 255, 136, 0. Missing alpha
// means 255, and letter case does not matter in digits or names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorParseTest,
    ::testing::Values(
        ParseCase{"#FF8000", {255, 128, 0, 255}}, ParseCase{"#ff8000", {255, 128, 0, 255}},
        ParseCase{"#12345678", {0x12, 0x34, 0x56, 0x78}}, ParseCase{"#F80", {255, 136, 0, 255}},
        ParseCase{"#F808", {255, 136, 0, 136}}, ParseCase{"#aBcDeF", {0xAB, 0xCD, 0xEF, 255}},
        ParseCase{"red", {255, 0, 0, 255}}, ParseCase{"Orange", {255, 165, 0, 255}},
        ParseCase{"darkblue", {0, 0, 160, 255}}, ParseCase{"lightblue", {173, 216, 230, 255}},
        ParseCase{"grey", {128, 128, 128, 255}}, ParseCase{"silver", {192, 192, 192, 255}},
        ParseCase{"brown", {165, 42, 42, 255}}, ParseCase{"green", {0, 128, 0, 255}},
        ParseCase{"magenta", {255, 0, 255, 255}}, ParseCase{"aqua", {0, 255, 255, 255}}));

class ColorParseRejectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ColorParseRejectTest, FailsAndLeavesTheOutputAlone) {
  // An unusual starting colour shows up any partial write made before the parser gives up.
  Color out(0.1F, 0.2F, 0.3F, 0.4F);
  EXPECT_FALSE(ColorUtility::TryParseHtmlString(GetParam(), out)) << GetParam();
  EXPECT_EQ(out, Color(0.1F, 0.2F, 0.3F, 0.4F));
}

// Only 3, 4, 6 or 8 digits are accepted, and spaces are not trimmed. "#-12345" and "# FF000" have
// six characters after the hash, so a length check alone would let them through. The spelling
// "gray" is refused although "grey" is known.
INSTANTIATE_TEST_SUITE_P(Cases, ColorParseRejectTest,
                         ::testing::Values("", "#", "#F", "#FF", "#FFFFF", "#FFFFFFF", "#FFFFFFFFF",
                                           "#GG0000", "FF0000", " #FF0000", "#FF0000 ", "gray",
                                           "reddish", "#-12345", "# FF000"));

TEST(ColorUtilityTest, FormatsUpperCaseHexWithoutHash) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.0F, 0.5F, 0.0F, 0.25F)), "FF8000");
  // The alpha 0.25 scales to 63.75 and rounds to 64, which is hex 40.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1.0F, 0.5F, 0.0F, 0.25F)), "FF800040");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2.0F, -1.0F, 0.0F, 1.0F)), "FF0000FF");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(0.0627451F, 0.6705883F, 0.8039216F)), "10ABCD");
  // The formatter leaves out the hash that the parser needs, so it is added back for the round
  // trip.
  Color round;
  ASSERT_TRUE(
      ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Color::yellow), round));
  EXPECT_EQ(Color32(round), Color32(Color::yellow));
}

}  // namespace
}  // namespace engine
