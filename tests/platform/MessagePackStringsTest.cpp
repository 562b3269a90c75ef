#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/MessagePackStrings.h"

namespace platform::text {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(MessagePackStringsTest, RoundTripsEveryStringLengthClass) {
  // fixstr, str8, str16 and str32 headers, and a fixarray / array16 / array32 of them.
  const std::vector<std::string> strings = {"",
                                            "m_present_title",
                                            std::string(31, 'a'),
                                            std::string(32, 'b'),
                                            std::string(300, 'c'),
                                            std::string(70'000, 'd'),
                                            "\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xBC\xE3\x83\xB3\xE3\x83\x88"};
  for (std::size_t count : {std::size_t{0}, std::size_t{7}, std::size_t{20}, std::size_t{70'000}}) {
    std::vector<std::string> table;
    for (std::size_t i = 0; i < count; ++i) table.push_back(strings[i % strings.size()]);
    EXPECT_EQ(DecodeStringArray(Bytes(EncodeStringArray(table))), table) << count;
  }
}

TEST(MessagePackStringsTest, HandWrittenBytes) {
  // [ "a", "bc" ]
  const std::string bytes =
      "\x92\xA1"
      "a"
      "\xA2"
      "bc";
  EXPECT_EQ(DecodeStringArray(Bytes(bytes)), (std::vector<std::string>{"a", "bc"}));
}

TEST(MessagePackStringsTest, RejectsAnythingButOneArrayOfStrings) {
  const std::string cases[] = {
      std::string(),
      std::string("\x92\xA1"
                  "a",
                  3),  // truncated: one of two elements
      std::string("\x91\xA5"
                  "ab",
                  4),              // truncated string
      std::string("\x91\x01", 2),  // an integer element
      std::string("\x91\x91\xA1"
                  "a",
                  4),  // nested array
      std::string("\x91\xC4\x01"
                  "a",
                  4),  // bin, not str
      std::string("\xA1"
                  "a",
                  2),  // a string, not an array
      std::string("\x91\xA1"
                  "a"
                  "\x00",
                  4),                          // a byte after the array
      std::string("\xDD\xFF\xFF\xFF\xFF", 5),  // array32 header claiming four billion elements
      std::string("\x81\xA1"
                  "a\xA1"
                  "b",
                  5),  // a map
  };
  for (const auto& bytes : cases) EXPECT_EQ(DecodeStringArray(Bytes(bytes)), std::nullopt) << bytes.size();
}

}  // namespace
}  // namespace platform::text
