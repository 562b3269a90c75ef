/*
 * Checks how delimited text becomes records of trimmed items and how those items are read as typed
 * values. Parsing from a string or a file yields a list of records; the getters then take an index
 * and convert that item. Bad input is reported without exceptions, as an empty list, a false
 * result or an output left unchanged, and the tests preset their outputs to detect stray writes.
 */
#include "chara/dynamics/TextRecordParsing.h"

#include <gtest/gtest.h>

#include "tests/support/BundleFixtures.h"

namespace {

using Corvel::TextRecordParsing;
using Items = std::vector<std::string>;

Items ItemsOf(const TextRecordParsing::Record& r) { return r.Items(); }

// In text given as a string, "\r" and "\n" each end a line, so the pair leaves an empty line,
// which becomes a record with one empty item.
TEST(TextRecordParsing, CarriageReturnLineFeedLeavesAnEmptyRecordBetween) {
  const auto records = TextRecordParsing::ParseTextRecordsFromText("a,b\r\nc", ",", "//");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(ItemsOf(records[0]), (Items{"a", "b"}));
  EXPECT_EQ(ItemsOf(records[1]), (Items{""}));
  EXPECT_EQ(ItemsOf(records[2]), (Items{"c"}));
}

// Each character of the separator string splits by itself, here comma and tab. The two adjacent
// commas produce the empty second item, which keeps later indices in place.
TEST(TextRecordParsing, ItemsAreTrimmedAndEmptyPiecesKept) {
  const auto records = TextRecordParsing::ParseTextRecordsFromText(" a ,,b\t c ", ",\t", "#");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(ItemsOf(records[0]), (Items{"a", "", "b", "c"}));
}

// The prefix is recognised after leading spaces, but not further along a line. An empty prefix
// turns comments off instead of matching each line.
TEST(TextRecordParsing, CommentPrefixSkipsWholeLinesOnly) {
  const auto commented = TextRecordParsing::ParseTextRecordsFromText("  // note\nx,y // not a comment", ",", "//");
  ASSERT_EQ(commented.size(), 1u);
  EXPECT_EQ(ItemsOf(commented[0]), (Items{"x", "y // not a comment"}));

  const auto noPrefix = TextRecordParsing::ParseTextRecordsFromText("  // note", ",", "");
  ASSERT_EQ(noPrefix.size(), 1u);
  EXPECT_EQ(ItemsOf(noPrefix[0]), (Items{"// note"}));
}

// Unlike the string overload, reading a file treats "\r\n" as one line end and adds no record
// after the last one. A missing file and a path that names a folder both give an empty list.
TEST(TextRecordParsing, FileRecordsAndUnreadableFile) {
  test_support::TempFolder folder;
  const auto file = folder.Path() / "rig.txt";
  test_support::WriteText(file, "\xEF\xBB\xBFversion,3\r\nbone,1,2\r\n");
  const auto records = TextRecordParsing::ParseTextRecordsFromFile(file.string(), ",", "//");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(ItemsOf(records[0]), (Items{"version", "3"}));  // the mark is not part of the first item
  EXPECT_EQ(ItemsOf(records[1]), (Items{"bone", "1", "2"}));
  EXPECT_TRUE(TextRecordParsing::ParseTextRecordsFromFile((folder.Path() / "none.txt").string(), ",", "//").empty());
  EXPECT_TRUE(TextRecordParsing::ParseTextRecordsFromFile(folder.Path().string(), ",", "//").empty());
}

// False is what "false" in any case, "0", an empty item or an index outside the list gives; other
// text, even "no", is true.
TEST(TextRecordParsing, GetBool) {
  const TextRecordParsing::Record record(Items{" False ", "no", "0", "", "1", "TRUE"});
  EXPECT_FALSE(record.GetBool(0));
  EXPECT_TRUE(record.GetBool(1));
  EXPECT_FALSE(record.GetBool(2));
  EXPECT_FALSE(record.GetBool(3));
  EXPECT_TRUE(record.GetBool(4));
  EXPECT_TRUE(record.GetBool(5));
  EXPECT_FALSE(record.GetBool(6));
  EXPECT_FALSE(record.GetBool(-1));
  EXPECT_EQ(record.GetString(6), "");
  EXPECT_EQ(record.GetString(1), "no");
}

// The whole trimmed item must be a decimal number within the 32-bit range, so both limits pass and
// one step beyond either fails.
TEST(TextRecordParsing, WholeNumbers) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  };
  const Case cases[] = {
      {"12", true, 12},          {" -7 ", true, -7},     {"+5", true, 5},
      {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0},
      {"-2147483649", false, 0}, {"12.5", false, 0},     {"", false, 0},
      {"-", false, 0},           {"1e3", false, 0},      {"0x10", false, 0},
      {"1 2", false, 0},         {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    // The preset differs from the table's values, so a write on failure would show.
    std::int32_t value = 42;
    EXPECT_EQ(TextRecordParsing::TryParseInt(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 42) << c.text;  // a failure leaves the output alone
  }
}

// Decimal and exponent forms pass, and either side of the point may be empty, but not both. NaN,
// infinity and hex are refused although the C library's strtof takes them, and 1e99 fails because
// it exceeds the float range.
TEST(TextRecordParsing, RealNumbers) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  const Case cases[] = {
      {"12.5", true, 12.5f}, {" -0.25 ", true, -0.25f}, {"+3", true, 3.0f},  {"1e3", true, 1000.0f},
      {"2.5E-1", true, 0.25f}, {".5", true, 0.5f},      {"5.", true, 5.0f},  {"1e", false, 0},
      {"", false, 0},        {"-", false, 0},           {".", false, 0},     {"1.2.3", false, 0},
      {"NaN", false, 0},     {"Infinity", false, 0},    {"0x1p3", false, 0}, {"1e99", false, 0},
      {"1,5", false, 0},     {"3f", false, 0},
  };
  for (const Case& c : cases) {
    float value = 42.0f;
    EXPECT_EQ(TextRecordParsing::TryParseFloat(c.text, value), c.ok) << c.text;
    EXPECT_FLOAT_EQ(value, c.ok ? c.value : 42.0f) << c.text;
  }
}

// The index names the first of three consecutive items, so index 1 of {"p","1","2.5","-3"} reads
// items 1 to 3.
TEST(TextRecordParsing, Vector3NeedsThreeItemsFromTheStart) {
  engine::Vector3 v(9, 9, 9);
  EXPECT_TRUE(TextRecordParsing::Record(Items{"p", "1", "2.5", "-3"}).TryGetVector3(1, v));
  EXPECT_FLOAT_EQ(v.x, 1.0f);
  EXPECT_FLOAT_EQ(v.y, 2.5f);
  EXPECT_FLOAT_EQ(v.z, -3.0f);

  engine::Vector3 untouched(9, 9, 9);
  EXPECT_FALSE(TextRecordParsing::Record(Items{"p", "1", "2"}).TryGetVector3(1, untouched));
  EXPECT_FALSE(TextRecordParsing::Record(Items{"1", "2", "3"}).TryGetVector3(-1, untouched));
  // The first number parses before "x" fails, yet the output must keep its 9s: it is written only
  // once the three have succeeded.
  EXPECT_FALSE(TextRecordParsing::Record(Items{"p", "1", "x", "3"}).TryGetVector3(1, untouched));
  EXPECT_FLOAT_EQ(untouched.x, 9.0f);
  EXPECT_FLOAT_EQ(untouched.z, 9.0f);
}

// With one item only index 0 is valid; both the index equal to the count and a negative one are
// refused.
TEST(TextRecordParsing, TypedGettersOutsideTheListFail) {
  const TextRecordParsing::Record record(Items{"7"});
  std::int32_t i = 1;
  float f = 1;
  EXPECT_TRUE(record.TryGetInt(0, i));
  EXPECT_EQ(i, 7);
  EXPECT_FALSE(record.TryGetInt(1, i));
  EXPECT_FALSE(record.TryGetFloat(-1, f));
  EXPECT_EQ(record.Count(), 1);
}

}  // namespace
