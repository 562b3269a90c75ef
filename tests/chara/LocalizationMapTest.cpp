#include "chara/dynamics/LocalizationMap.h"

#include <gtest/gtest.h>

#include "chara/dynamics/NullLocalizer.h"

namespace {

using Corvel::LocalizationMap;

TEST(LocalizationMap, TableLines) {
  // A line splits at its first separator, so later tabs stay in the value; key and value are
  // trimmed. Lines without a key, value or separator add nothing, and a repeated key keeps its
  // last value. Missing keys come back in angle brackets, and case counts.
  const LocalizationMap map = LocalizationMap::ParseFromText(
      "menu_open\tOpen\tfile\n"
      "  menu_close \t  Close  \n"
      "menu_empty\t\n"
      "\tno_key\n"
      "no_separator\n"
      "menu_dup\tfirst\n"
      "menu_dup\tsecond\n",
      U'\t');
  EXPECT_EQ(map.Item("menu_open"), "Open\tfile");
  EXPECT_EQ(map.Item("menu_close"), "Close");
  EXPECT_EQ(map.Item("menu_dup"), "second");
  EXPECT_EQ(map.Item("menu_empty"), "<menu_empty>");
  EXPECT_EQ(map.Item("no_key"), "<no_key>");
  EXPECT_EQ(map.Item(""), "<>");
  EXPECT_EQ(map.Item("no_separator"), "<no_separator>");
  EXPECT_EQ(map.Item("Menu_open"), "<Menu_open>");
}

TEST(LocalizationMap, LineEndsReadTheSame) {
  const LocalizationMap crlf = LocalizationMap::ParseFromText("a\tA\r\nb\tB\r\n", U'\t');
  const LocalizationMap lf = LocalizationMap::ParseFromText("a\tA\nb\tB\n", U'\t');
  for (const char* key : {"a", "b"}) EXPECT_EQ(crlf.Item(key), lf.Item(key));
  EXPECT_EQ(crlf.Item("b"), "B");
}

TEST(LocalizationMap, SharedMapAndLaterAdditions) {
  // The map writes into the caller's own table, so additions are visible through shared as well.
  auto shared = std::make_shared<LocalizationMap::Map>();
  LocalizationMap map(shared);
  map.AddEntriesFromText("k=v = w\nk2 = x", U'=');
  EXPECT_EQ((*shared)["k"], "v = w");
  EXPECT_EQ(map.Item("k2"), "x");
  map.AddEntriesFromText("k2\xE3\x80\x81y", U'\u3001');  // a separator outside ASCII
  EXPECT_EQ(map.Item("k2"), "y");

  // A null table must still allow lookups and take additions.
  LocalizationMap none(nullptr);
  EXPECT_EQ(none.Item("k"), "<k>");
  none.AddEntriesFromText("k\tv", U'\t');
  EXPECT_EQ(none.Item("k"), "v");
}

TEST(NullLocalizer, GivesTheKey) {
  Corvel::NullLocalizer localizer;
  Corvel::ILocalizer& asInterface = localizer;
  asInterface.AddEntriesFromText("k\tv", U'\t');
  // The bare key without brackets, even though an entry for it was just offered.
  EXPECT_EQ(asInterface.Item("k"), "k");
}

}  // namespace
