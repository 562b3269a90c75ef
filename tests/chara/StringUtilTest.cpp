/*
 * Pins down the text and collection helpers: wildcard matching on single strings and on lists, the
 * ordering of string lists, and the item-to-index map.
 */
#include "chara/dynamics/StringUtil.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chara/dynamics/CollectionUtil.h"
#include "chara/dynamics/StringListComparer.h"

namespace {

using Corvel::StringUtil;

// A pattern must cover the whole text, ignoring case even beyond ASCII. "?" takes exactly one
// character, which may be several UTF-8 bytes, and "*" takes any run, including none or one with a
// line break. Dots, plus signs and brackets are literal. The long run of a's is a case in which
// naive backtracking over the stars would take extremely long.
TEST(StringUtil, GlobMatch) {
  struct Case {
    const char* text;
    const char* pattern;
    bool match;
  };
  const Case cases[] = {
      {"Face_Smile", "face_*", true},   {"Face_Smile", "face_?", false}, {"Face_S", "face_?", true},
      {"a.b", "a?b", true},             {"axb", "a.b", false},           {"a+b", "a+b", true},
      {"(x)", "(?)", true},             {"line1\nline2", "line*2", true}, {"\xC3\x89t\xC3\xA9", "\xC3\xA9T?", true},
      {"", "*", true},                  {"", "?", false},                {"abc", "", false},
      {"abcabd", "*abd", true},         {"abc", "a**c", true},           {"x[1]", "x[1]", true},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", false},
  };
  for (const Case& c : cases) EXPECT_EQ(StringUtil::GlobMatch(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
}

// The single search returns the first match in list order with its own casing, and nullopt when
// there is none.
TEST(StringUtil, GlobFind) {
  const std::vector<std::string> names{"body", "Hair_01", "hair_02", "face"};
  EXPECT_EQ(StringUtil::GlobFind(names, "hair_*"), "Hair_01");
  EXPECT_EQ(StringUtil::GlobFind(names, "tail*"), std::nullopt);
  EXPECT_EQ(StringUtil::GlobFindAll(names, "hair_*"), (std::vector<std::string>{"Hair_01", "hair_02"}));
  EXPECT_TRUE(StringUtil::GlobFindAll(names, "?").empty());
}

// Length decides before content, so {"z"} sorts ahead of {"a","a"}.
TEST(StringListComparer, ShorterListsFirstThenFirstDifference) {
  const Corvel::StringListComparer compare;
  using L = Corvel::StringListComparer::List;
  EXPECT_LT(compare.Compare(L{"z"}, L{"a", "a"}), 0);
  EXPECT_GT(compare.Compare(L{"a", "a"}, L{"z"}), 0);
  EXPECT_LT(compare.Compare(L{"a", "b"}, L{"a", "c"}), 0);
  EXPECT_GT(compare.Compare(L{"a", "c"}, L{"a", "b"}), 0);
  EXPECT_EQ(compare.Compare(L{"a", "b"}, L{"a", "b"}), 0);
  EXPECT_EQ(compare.Compare(L{}, L{}), 0);

  // The values number the expected order, while the keys are inserted in a different one.
  auto dictionary = Corvel::StringListComparer::CreateDictionary<int>();
  dictionary[L{"b", "a"}] = 3;
  dictionary[L{"z"}] = 1;
  dictionary[L{"a", "z"}] = 2;
  std::vector<int> order;
  for (const auto& [key, value] : dictionary) order.push_back(value);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// With a repeated item the later position overwrites the earlier, so "a" maps to 2.
TEST(CollectionUtil, ItemToIndexKeepsTheLastIndex) {
  const auto map = Corvel::CollectionUtil::BuildItemToIndexDictionary(std::vector<std::string>{"a", "b", "a"});
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at("a"), 2);
  EXPECT_EQ(map.at("b"), 1);
  // The stale entry shows that the filling overload empties the map first.
  std::unordered_map<int, std::int32_t> reused{{99, 0}};
  Corvel::CollectionUtil::BuildItemToIndexDictionary(std::vector<int>{7}, reused);
  EXPECT_EQ(reused, (std::unordered_map<int, std::int32_t>{{7, 0}}));
}

}  // namespace
