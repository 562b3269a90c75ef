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

TEST(UnicodeTest, CutsToAUtf16LimitOnCodePointBoundaries) {
  struct Case {
    std::string text;
    std::size_t limit;
    std::string kept;
  };
  const std::string twelve = "abcdefghijkl";
  const std::vector<Case> cases = {
      {twelve, 10, "abcdefghij"},
      {twelve, 12, twelve},
      {twelve, 0, ""},
      {"abcdefghi" + kGrinning + "x", 10, "abcdefghi"},  // the pair would end past the limit
      {"abcdefgh" + kGrinning + "x", 10, "abcdefgh" + kGrinning},
      {kHiragana + kHiragana, 1, kHiragana},
      {"a\xFF" "bc", 2, "a\xFF"},  // a stray byte is one unit and is kept whole
      {"", 5, ""},
  };
  for (const Case& c : cases) {
    const std::string_view cut = CutToUtf16Length(c.text, c.limit);
    EXPECT_EQ(cut, c.kept) << c.text << " / " << c.limit;
    EXPECT_LE(Utf16Length(cut), c.limit);
  }
}

}  // namespace
}  // namespace platform::text
