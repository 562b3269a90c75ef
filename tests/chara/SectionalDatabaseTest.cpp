/*
 * Gives short texts, files and a stream to the sectional reader and checks which sections, entries
 * and values come out. Lines before a header land in the root section, a header opens a named
 * section, and the pieces of a line become an entry's name and values. Getters on a section look
 * an entry up by name and fall back to a default, while getters on an entry take a value index. A
 * failed read into an existing database leaves its earlier content in place.
 */
#include "chara/dynamics/SectionalDatabase.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/BundleFixtures.h"

namespace {

using Corvel::SectionalDatabase;
using Values = std::vector<std::string>;

// Mixes tab and comma separators and pads one number with blanks, so a single text covers both
// splitting and trimming.
constexpr const char* kViewerSettings =
    "; viewer settings\n"
    "[Camera]\n"
    "Background\t32\t32\t32\n"
    "FOV,40\n"
    "[Light]\n"
    "Main,1.0, 2.0 ,3.0\n";

TEST(SectionalDatabase, ReadsSectionsAndEntries) {
  const SectionalDatabase db = SectionalDatabase::FromText(kViewerSettings);
  ASSERT_NE(db.GetRootSection(), nullptr);
  EXPECT_TRUE(db.GetRootSection()->Entries().empty());
  const auto* camera = db.GetSection("Camera");
  ASSERT_NE(camera, nullptr);
  ASSERT_EQ(camera->Entries().size(), 2u);
  EXPECT_EQ(camera->Entries()[0].Name(), "Background");
  EXPECT_EQ(camera->Entries()[0].Values(), (Values{"32", "32", "32"}));
  EXPECT_EQ(camera->GetInt("FOV", 0), 40);
  const auto* light = db.GetSection("Light");
  ASSERT_NE(light, nullptr);
  engine::Vector3 main;
  ASSERT_TRUE(light->GetEntry("Main")->TryGetVector3(0, main));
  EXPECT_EQ(main, engine::Vector3(1, 2, 3));
  EXPECT_EQ(db.GetSection("camera"), nullptr);  // names are case-sensitive
}

TEST(SectionalDatabase, LinesAndPieces) {
  // Nine lines give six entries, since the two comment lines and the bare commas vanish. Two
  // separators in a row leave no piece, but a blank between them does and is trimmed to an empty
  // value, so Size has two values and Gap has one.
  const SectionalDatabase db = SectionalDatabase::FromText(
      "x;y\n"
      "# Background,1,2,3\n"
      "//x\n"
      "Size, ,3\n"
      "Gap,,3\n"
      ",,,\n"
      ", ,\n"
      "Dup,1\n"
      "Dup,2\n");
  const auto* root = db.GetRootSection();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->Entries().size(), 6u);
  EXPECT_EQ(root->Entries()[0].Name(), "x;y");
  EXPECT_TRUE(root->Entries()[0].Values().empty());
  EXPECT_EQ(root->GetEntry("Size")->Values(), (Values{"", "3"}));
  EXPECT_EQ(root->GetEntry("Gap")->Values(), (Values{"3"}));
  EXPECT_EQ(root->Entries()[3].Name(), "");  // ", ," keeps one blank piece: an unnamed entry
  EXPECT_TRUE(root->Entries()[3].Values().empty());
  EXPECT_EQ(root->GetString("Dup", "none"), "1");  // the first of equal names
  EXPECT_EQ(root->Entries()[5].GetValue(0), "2");
}

TEST(SectionalDatabase, HeadersAndDuplicates) {
  const SectionalDatabase db = SectionalDatabase::FromText(
      "top,1\n"
      "[ Lights ]\n"
      "a,1\n"
      "[Camera]\n"
      "old,1\n"
      "[Camera]\n"
      "new,2\n"
      "[  ]\n"
      "late,3\n");
  ASSERT_NE(db.GetSection("Lights"), nullptr);
  const auto* camera = db.GetSection("Camera");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->GetEntry("old"), nullptr);
  EXPECT_EQ(camera->GetString("new", ""), "2");
  // A blank header starts a new root section that replaces the first.
  const auto* root = db.GetRootSection();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetEntry("top"), nullptr);
  EXPECT_EQ(root->GetString("late", ""), "3");
  // Lights, one Camera and one root: a repeated header replaces its section instead of adding to
  // it.
  EXPECT_EQ(db.Sections().size(), 3u);
}

TEST(SectionalDatabase, AnUnclosedHeaderFailsTheWholeRead) {
  SectionalDatabase db = SectionalDatabase::FromText("keep,1\n[Kept]\nv,2\n");
  ASSERT_NE(db.GetSection("Kept"), nullptr);
  // The first and last texts hold a good line before the bad header, so a reader that stored
  // entries as it went would lose the kept ones. In the last, the bracket does close, but more
  // text follows it.
  for (const char* text : {"a,1\n[Camera\nb,2\n", "[", "x,1\n[Camera]]x\n"}) {
    EXPECT_FALSE(db.ReadFromText(text)) << text;
    // The earlier read survives whole.
    ASSERT_NE(db.GetSection("Kept"), nullptr);
    EXPECT_EQ(db.GetRootSection()->GetString("keep", ""), "1");
  }
  // FromText returns no status, so a failed read shows as a database without even a root section.
  const SectionalDatabase failed = SectionalDatabase::FromText("a,1\n[Camera\n");
  EXPECT_TRUE(failed.Sections().empty());
}

TEST(SectionalDatabase, LineEnds) {
  // CRLF, lone CR and LF. The first two texts also end without a line break, and their last entry
  // must still count.
  for (const char* text : {"[S]\r\na,1\r\nb,2", "[S]\ra,1\rb,2", "[S]\na,1\nb,2\n"}) {
    const SectionalDatabase db = SectionalDatabase::FromText(text);
    ASSERT_NE(db.GetSection("S"), nullptr);
    EXPECT_EQ(db.GetSection("S")->Entries().size(), 2u);
  }
}

TEST(SectionalDatabase, SectionGetters) {
  const SectionalDatabase db = SectionalDatabase::FromText(
      "Empty, ,x\n"
      "Falsy, FALSE \n"
      "Zero,0\n"
      "Yes,yes\n"
      "Half,12.5\n"
      "Big,99999999999\n"
      "Name\n");
  const auto* s = db.GetRootSection();
  ASSERT_NE(s, nullptr);
  // The asymmetry of the two boolean getters on an empty first value.
  EXPECT_TRUE(s->GetBool("Empty", false));
  EXPECT_FALSE(s->GetEntry("Empty")->GetBool(0));
  EXPECT_FALSE(s->GetBool("Falsy", true));
  EXPECT_FALSE(s->GetEntry("Falsy")->GetBool(0));
  EXPECT_FALSE(s->GetBool("Zero", true));
  EXPECT_TRUE(s->GetBool("Yes", false));
  EXPECT_TRUE(s->GetBool("Missing", true));
  EXPECT_FALSE(s->GetBool("Name", false));  // no values: the default
  // Text that is not wholly an integer gives the default; 12.5 is not cut down to 12.
  EXPECT_EQ(s->GetInt("Half", -1), -1);
  EXPECT_FLOAT_EQ(s->GetFloat("Half", -1), 12.5f);
  EXPECT_EQ(s->GetInt("Big", -1), -1);
  EXPECT_FLOAT_EQ(s->GetFloat("Yes", -1), -1);
  // A failed Try getter must leave the caller's string as it was.
  std::string value = "unchanged";
  EXPECT_FALSE(s->TryGetString("Name", value));
  EXPECT_EQ(value, "unchanged");
  EXPECT_TRUE(s->TryGetEntryFirstValue("Yes", value));
  EXPECT_EQ(value, "yes");
  EXPECT_EQ(s->GetEntry("Empty")->ValuesToString("|"), "|x");
  EXPECT_EQ(s->GetEntry("Empty")->GetValue(5), "");
}

TEST(SectionalDatabase, OtherSeparators) {
  // With a blank as the only separator, the comma is an ordinary character of the value.
  const SectionalDatabase db = SectionalDatabase::FromText("a b,c", " ");
  EXPECT_EQ(db.GetRootSection()->GetEntry("a")->Values(), (Values{"b,c"}));
}

TEST(SectionalDatabase, Files) {
  test_support::TempFolder folder;
  const auto utf8 = folder.Path() / "ResourceViewer.ini";
  // The text starts with a UTF-8 byte order mark. Left in place, it would stand before the '[' and
  // the first line would not read as a header.
  test_support::WriteText(utf8, std::string("\xEF\xBB\xBF[Camera]\nFOV,40\n"));
  const auto db = SectionalDatabase::FromFile(utf8.string());
  ASSERT_TRUE(db.has_value());
  EXPECT_EQ(db->GetSection("Camera")->GetInt("FOV", 0), 40);

  const auto utf16 = folder.Path() / "wide.ini";
  // The literal is split before the 1 because \0 followed by that digit would read as one octal
  // escape. The length is passed on since the text holds zero bytes; taking one off drops the
  // literal's own terminator but keeps the high byte of the last character.
  static constexpr char kWide[] = "\xFF\xFE[\0S\0]\0\n\0a\0,\0" "1\0";
  test_support::WriteText(utf16, std::string(kWide, sizeof kWide - 1));
  SectionalDatabase wide;
  ASSERT_TRUE(wide.ReadFile(utf16.string(), SectionalDatabase::Encoding::Utf16LE));
  EXPECT_EQ(wide.GetSection("S")->GetInt("a", 0), 1);

  SectionalDatabase kept = SectionalDatabase::FromText("[K]\n");
  EXPECT_FALSE(kept.ReadFile((folder.Path() / "missing.ini").string()));
  // An empty path and a folder fail just as a missing file does, and none of the three reads
  // clears [K].
  EXPECT_FALSE(kept.ReadFile(""));
  EXPECT_FALSE(kept.ReadFile(folder.Path().string()));
  EXPECT_NE(kept.GetSection("K"), nullptr);
  EXPECT_FALSE(SectionalDatabase::FromFile((folder.Path() / "missing.ini").string()).has_value());

  const auto broken = folder.Path() / "broken.ini";
  test_support::WriteText(broken, "[Camera\n");
  EXPECT_FALSE(SectionalDatabase::FromFile(broken.string()).has_value());
}

TEST(SectionalDatabase, TextReader) {
  std::istringstream in("[S]\na,1\n");
  SectionalDatabase db;
  EXPECT_TRUE(db.ReadFromTextReader(in));
  EXPECT_EQ(db.GetSection("S")->GetInt("a", 0), 1);
}

}  // namespace
