#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text/CompositeFormat.h"

namespace platform::text {
namespace {

TEST(CompositeFormatTest, FillsNumberedItems) {
  EXPECT_EQ(TryFormat("nc{0:D4}", 7), "nc0007");
  EXPECT_EQ(TryFormat("ls_text_{0:D5}_{1:D2}", 301, 4), "ls_text_00301_04");
  EXPECT_EQ(TryFormat("{1} before {0}", "a", "b"), "b before a");
  EXPECT_EQ(TryFormat("{0}{0}", 1), "11");
  EXPECT_EQ(TryFormat("{0:N0} gems", 1234567), "1,234,567 gems");
  EXPECT_EQ(TryFormat("{0:#,#}", 0), "");
  EXPECT_EQ(TryFormat("{{{0}}}", 5), "{5}");
  EXPECT_EQ(TryFormat("[{0,4}][{0,-4}]", 12), "[  12][12  ]");
  EXPECT_EQ(TryFormat("[{0,3}]", "\xE3\x81\x82"), "[  \xE3\x81\x82]");  // one UTF-16 unit
  EXPECT_EQ(TryFormat("{0}|{1}|{2}", true, std::optional<int>(), nullptr), "True||");
  EXPECT_EQ(TryFormat("{0 , 3 :D2}", 5), " 05");
  EXPECT_EQ(TryFormat("no items"), "no items");
}

// Inside an item's format "{{" and "}}" are braces of the format; the first single "}" ends it.
TEST(CompositeFormatTest, DoubledBracesInsideAnItemFormat) {
  EXPECT_EQ(TryFormat("{0:0}}0}", 5), "0}5");
  EXPECT_EQ(TryFormat("{0:'{{'0}", 5), "{5");
  EXPECT_EQ(TryFormat("{0:D}}}", 5), "D}");  // "D}" is a custom pattern without placeholders
  EXPECT_EQ(TryFormat("{0:}}}", "ab"), "ab");
  EXPECT_EQ(TryFormat("{0:N2}}", 5), std::nullopt);  // the item never closes
  EXPECT_EQ(TryFormat("{0:{}", 5), std::nullopt);
}

// Each alignment stays below a million, and the whole result within 1 MiB.
TEST(CompositeFormatTest, OutputIsCapped) {
  const std::optional<std::string> full = TryFormat("{0,999999}{0,-48577}", 5);  // exactly 1 MiB
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->size(), 1u << 20);
  EXPECT_EQ(full->find_first_not_of(' '), 999998u);
  EXPECT_EQ(full->substr(999998, 3), "55 ");
  EXPECT_FALSE(TryFormat("{0,999999}{0,-48578}", 5).has_value());
  EXPECT_FALSE(TryFormat("{0,999999}{0,48577}x", 5).has_value());
  std::string repeated;
  for (int i = 0; i < 400; ++i) repeated += "{0,999999}";
  EXPECT_FALSE(TryFormat(repeated, 5).has_value());
  EXPECT_EQ(FormatOrUnchanged(repeated, 5), repeated);
}

TEST(CompositeFormatTest, DatesAndSpansTakeTheirPatterns) {
  const auto when = DateTime::FromParts(2020, 1, 2, 3, 4, 5);
  EXPECT_EQ(TryFormat("{0:yyyy/MM/dd HH:mm}", *when), "2020/01/02 03:04");
  EXPECT_EQ(TryFormat("{0}", *when), "2020/01/02 3:04:05");
  EXPECT_EQ(TryFormat("{0}", TimeSpan::FromSeconds(3723)), "01:02:03");
  EXPECT_EQ(TryFormat("{0:hh\\:mm}", TimeSpan::FromSeconds(3723)), "01:02");
}

// Texts from downloaded tables are formats we do not control: every fault must come back as
// "no result", never as a read past the values or an exception.
TEST(CompositeFormatTest, MalformedFormatsFailAndLeaveTheTextUnchanged) {
  const char* malformed[] = {
      "{1}",          // beyond the one value
      "{0",           // unclosed
      "{",            // lone opening brace at the end
      "}",            // lone closing brace
      "a } b",        //
      "{x}",          // no index
      "{-1}",         //
      "{0:D{1}}",     // brace inside the format
      "{0,}",         // alignment without digits
      "{0,1000000}",  // alignment too wide
      "{99999999999999999999}",
      "{0:Q}",     // no such number format
      "{0:D999}",  // precision too long
  };
  for (const char* format : malformed) {
    EXPECT_EQ(TryFormat(format, 5), std::nullopt) << format;
    EXPECT_EQ(FormatOrUnchanged(format, 5), format) << format;
  }
  EXPECT_EQ(FormatOrUnchanged("{1}"), "{1}");
  EXPECT_EQ(FormatOrUnchanged("{0}"), "{0}");
}

TEST(CompositeFormatTest, SpanOfValuesBuiltAtRunTime) {
  std::vector<std::string> words = {"x", "y"};
  std::vector<FormatArg> args(words.begin(), words.end());
  EXPECT_EQ(TryFormat("{0}-{1}", args), "x-y");
  EXPECT_EQ(TryFormat("{2}", args), std::nullopt);
}

}  // namespace
}  // namespace platform::text
