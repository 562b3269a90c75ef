#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Unicode.h"

namespace platform::text {
namespace {

const std::string kA = "A";
const std::string kHiragana = "\xE3\x81\x82";      // U+3042
const std::string kEAcute = "\xC3\xA9";            // U+00E9
const std::string kCombiningAcute = "\xCC\x81";    // U+0301
const std::string kGrinning = "\xF0\x9F\x98\x80";  // U+1F600
const std::string kDotBelow = "\xCC\xA3";          // U+0323

TEST(UnicodeTest, Utf16Units) {
  EXPECT_EQ(Utf16Length(""), 0u);
  EXPECT_EQ(Utf16Length(kA + kHiragana + kEAcute), 3u);
  EXPECT_EQ(Utf16Length(kGrinning), 2u);
  EXPECT_EQ(Utf16Length("a\xFF"
                        "b"),
            3u);  // a stray byte counts once
}

TEST(UnicodeTest, NormalizesToComposedForm) {
  EXPECT_EQ(NormalizeNfc("e" + kCombiningAcute), kEAcute);
  EXPECT_EQ(NormalizeNfc("q" + kCombiningAcute), "q" + kCombiningAcute);  // no precomposed form
  EXPECT_EQ(NormalizeNfc(""), "");
  EXPECT_EQ(NormalizeNfc("\xC3"), std::nullopt);
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // an encoded surrogate
  EXPECT_TRUE(IsValidUtf8(kGrinning + kHiragana));
}

TEST(UnicodeTest, TextElementsKeepMarksWithTheirBase) {
  const std::string text = kA + "e" + kCombiningAcute + kDotBelow + kGrinning + kCombiningAcute + "\xFF" + kHiragana;
  const std::vector<std::string> expected = {kA, "e" + kCombiningAcute + kDotBelow, kGrinning + kCombiningAcute, "\xFF",
                                             kHiragana};
  const auto elements = TextElements(text);
  ASSERT_EQ(elements.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(elements[i], expected[i]) << i;
  // A mark with nothing before it is an element of its own.
  EXPECT_EQ(TextElements(kCombiningAcute + kA).size(), 2u);
}

}  // namespace
}  // namespace platform::text
