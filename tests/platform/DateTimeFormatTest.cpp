/*
 * Checks how DateTime and TimeSpan become text, through custom patterns, one-letter standard
 * formats and the "%" prefix, and how ISO text is read back. Tables pair a pattern with its
 * expected text for one fixed value, and an empty optional marks a pattern or text that must be
 * refused. At builds the dates that the tests format or compare with.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/text/DateTimeFormat.h"

namespace platform::text {
namespace {

// The result of FromParts is dereferenced unchecked, so the parts must form a real date. The
// fraction counts ticks of 100 ns and the offset is in minutes: 1'230'000 is 0.123 s and 540 is
// +09:00.
DateTime At(int y, int mo, int d, int h, int mi, int s, std::int64_t fraction = 0,
            DateTimeKind kind = DateTimeKind::Unspecified, int offset = 0) {
  return *DateTime::FromParts(y, mo, d, h, mi, s, fraction, kind, offset);
}

TEST(DateTimeFormatTest, CustomPatterns) {
  // Single-digit month, day, minute and second tell "d" from "dd", and an afternoon hour tells "h"
  // from "H".
  const DateTime t = At(2019, 3, 7, 15, 4, 9, 1'230'000);
  struct Case {
    const char* format;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"yyyy/MM/dd HH:mm", "2019/03/07 15:04"},
      {"yyyy/MM/dd HH:mm:ss", "2019/03/07 15:04:09"},
      {"MMM dd,yyyy HH:mm", "Mar 07,2019 15:04"},
      {"dddd d MMMM yy", "Thursday 7 March 19"},
      {"ddd", "Thu"},
      {"h:mm tt", "3:04 PM"},
      {"hh t", "03 P"},
      {"H:m:s", "15:4:9"},
      {"ss.fff", "09.123"},
      {"ss.FFFFFFF", "09.123"},
      {"'at' HH\\h", "at 15h"},
      {"%d", "7"},
      {"yyyy-MM-ddTHH", "2019-03-07T15"},
      {"yyyy'", std::nullopt},  // unclosed quote
      {"HH\\", std::nullopt},   // trailing escape
      {"ffffffff", std::nullopt},
      {"Q", std::nullopt},  // one letter that is no standard format
      {"d", "2019/03/07"},
      {"G", "2019/03/07 15:04:09"},
      {"", "2019/03/07 15:04:09"},
      {"t", "15:04"},
      {"s", "2019-03-07T15:04:09"},
  };
  // A single letter is looked up as a standard format, so "d" gives the whole date while "%d"
  // gives only the day. The empty format gives the same text as "G".
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(t, c.format), c.expected) << c.format;
  // An empty "F" fraction takes its decimal point with it.
  EXPECT_EQ(FormatDateTime(At(2019, 3, 7, 15, 4, 9), "ss.FFF"), "09");
}

TEST(DateTimeFormatTest, ZonesAndRoundTrip) {
  const DateTime local = At(2020, 1, 1, 9, 0, 0, 5, DateTimeKind::Local, 540);
  EXPECT_EQ(FormatDateTime(local, "zzz|zz|z|K"), "+09:00|+09|+9|+09:00");
  // "o" writes all seven digits of the fraction, so 5 ticks appear as .0000005.
  EXPECT_EQ(FormatDateTime(local, "o"), "2020-01-01T09:00:00.0000005+09:00");
  EXPECT_EQ(FormatDateTime(At(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), "%K"), "Z");
  EXPECT_EQ(FormatDateTime(local, "K"), std::nullopt);  // one letter is a standard format, and K is none
  // "R" labels the wall clock "GMT" whatever its kind; "U" converts to UTC.
  EXPECT_EQ(FormatDateTime(local, "R"), "Wed, 01 Jan 2020 09:00:00 GMT");
  EXPECT_EQ(FormatDateTime(local, "U"), "2020年1月1日 0:00:00");
}

// "%" makes the one character after it a pattern of its own; the rest of a run is read anew.
TEST(DateTimeFormatTest, PercentTakesOneCharacter) {
  const DateTime t = At(2018, 7, 4, 5, 6, 7, 1'230'000);
  struct Case {
    const char* format;
    std::optional<std::string> expected;
  };
  // "%ddd" reads as "d" and then "dd", giving 4 and 04; "%yyyy" reads as "y" and then "yyy",
  // giving 18 and 2018. A "%" with nothing after it, or followed by another "%", is refused.
  const Case cases[] = {
      {"%d", "4"},         {"%dd", "44"},        {"%ddd", "404"},     {"%hh", "55"},         {"%M", "7"},
      {"%yyyy", "182018"}, {"%%", std::nullopt}, {"%", std::nullopt}, {"d%'", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(t, c.format), c.expected) << c.format;
  // An empty "F" drops the point before it, wherever that came from.
  EXPECT_EQ(FormatDateTime(At(2018, 7, 4, 5, 6, 7), "'x.'%F"), "x");
  const TimeSpan span = TimeSpan::FromSeconds(4 * 86400 + 5 * 3600 + 6 * 60 + 7);
  EXPECT_EQ(FormatTimeSpan(span, "%hh"), "55");
  EXPECT_EQ(FormatTimeSpan(span, "%d\\.hh"), "4.05");
  // "s" gives 7, then the remaining "ss" gives 07.
  EXPECT_EQ(FormatTimeSpan(span, "%sss"), "707");
}

TEST(DateTimeFormatTest, TimeSpans) {
  const TimeSpan span = TimeSpan::FromSeconds(93784.5);  // 1 day 2:03:04.5
  EXPECT_EQ(FormatTimeSpan(span, ""), "1.02:03:04.5000000");
  // "g" drops the leading zero of the hours and the trailing zeros of the fraction; "G" keeps
  // both.
  EXPECT_EQ(FormatTimeSpan(span, "g"), "1:2:03:04.5");
  EXPECT_EQ(FormatTimeSpan(span, "G"), "1:02:03:04.5000000");
  EXPECT_EQ(FormatTimeSpan(span, "d\\.hh\\:mm\\:ss\\.ff"), "1.02:03:04.50");
  EXPECT_EQ(FormatTimeSpan(span, "%h"), "2");
  EXPECT_EQ(FormatTimeSpan(span, "hh:mm"), std::nullopt);  // an unescaped ':' is an error
  EXPECT_EQ(FormatTimeSpan(span, "hhh"), std::nullopt);
  // The minus sign stands once before the whole text. Days and fraction are left out when they are
  // zero, as the 25-hour and 3723.7-second spans below also show.
  EXPECT_EQ(FormatTimeSpan(-TimeSpan::FromSeconds(61), "c"), "-00:01:01");
  EXPECT_EQ(TimeSpan::FromSeconds(3723.7).ToString(), "01:02:03.7000000");
  EXPECT_EQ(TimeSpan::FromSeconds(3600 * 25).ToString(), "1.01:00:00");
}

TEST(DateTimeFormatTest, ParsesOnlyTheIsoForm) {
  // The suffix decides the kind: none gives Unspecified, "Z" gives Utc, and an offset gives Local
  // with its minutes. A single space may replace the "T", but two spaces are refused below.
  EXPECT_EQ(ParseIsoDateTime("2017-03-02T09:05:03"), At(2017, 3, 2, 9, 5, 3));
  EXPECT_EQ(ParseIsoDateTime("2017-03-02 09:05:03"), At(2017, 3, 2, 9, 5, 3));
  EXPECT_EQ(ParseIsoDateTime("2017-03-02T09:05:03Z"), At(2017, 3, 2, 9, 5, 3, 0, DateTimeKind::Utc));
  EXPECT_EQ(ParseIsoDateTime("2017-03-02T09:05:03+09:00"), At(2017, 3, 2, 9, 5, 3, 0, DateTimeKind::Local, 540));
  for (const char* text : {"", "03/02/2017 09:05:03", "2017/03/02 09:05:03", "Thu, 02 Mar 2017 09:05:03 GMT",
                           "2017-03-02", "2017-03-02  09:05:03", "2017-13-02T09:05:03", "garbage"}) {
    EXPECT_EQ(ParseIsoDateTime(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace platform::text
