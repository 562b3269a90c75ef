/*
 * Exercises a word parser that holds a text and an index into it. Each read starts at the index
 * and leaves it behind whatever it consumed, even when the read fails. The block, list and header
 * readers are checked for the same forward movement; they return false on failure and reset their
 * outputs, while the number readers return nullopt for a malformed word.
 */
#include "chara/dynamics/CustomTextParser.h"

#include <gtest/gtest.h>

namespace {

using Corvel::CustomTextParser;

TEST(CustomTextParser, WordsSplitAtAnyWhiteSpace) {
  // A no-break space and an ideographic space separate words as a blank does.
  CustomTextParser parser("  alpha\tbeta\r\ngamma\xC2\xA0" "delta\xE3\x80\x80" "eps  ");
  EXPECT_EQ(parser.GetNextWord(), "alpha");
  EXPECT_EQ(parser.GetNextWord(), "beta");
  EXPECT_EQ(parser.GetNextWord(), "gamma");
  EXPECT_EQ(parser.GetNextWord(), "delta");
  EXPECT_EQ(parser.GetNextWord(), "eps");
  // Running out of text gives an empty word, not an error.
  EXPECT_EQ(parser.GetNextWord(), "");
  EXPECT_FALSE(parser.SkipWhitespace());
}

TEST(CustomTextParser, QuotedWords) {
  CustomTextParser parser("\"two words\" x");
  EXPECT_EQ(parser.GetNextQuotedWord(), "two words");
  // The index stops right behind the closing quote, on the blank.
  EXPECT_EQ(parser.SourceText()[static_cast<std::size_t>(parser.TextIndex())], ' ');
  EXPECT_EQ(parser.GetNextWord(), "x");

  // A quote counts only at the start of a word; otherwise the read falls back to a plain word and
  // keeps the inner quotes.
  CustomTextParser plain("abc\"d\"");
  EXPECT_EQ(plain.GetNextQuotedWord(), "abc\"d\"");

  CustomTextParser unclosed("\"runs to the end");
  EXPECT_EQ(unclosed.GetNextQuotedWord(), "runs to the end");
  EXPECT_EQ(unclosed.GetNextQuotedWord(), "");

  CustomTextParser empty("\"\" next");
  // An empty quoted word looks the same as the end of the text, so "" alone does not tell a caller
  // that nothing is left.
  EXPECT_EQ(empty.GetNextQuotedWord(), "");
  EXPECT_EQ(empty.GetNextWord(), "next");
}

TEST(CustomTextParser, Numbers) {
  // A word that does not begin with a digit or a minus reads as 0, as "x12" and "+5" do. One that
  // begins like a number but breaks off, such as "1a" or "-", gives nullopt. 99999999999 exceeds
  // the 32-bit maximum of 2147483647, so it fails only as an integer.
  struct Case {
    const char* text;
    std::optional<std::int32_t> asInt;
    std::optional<float> asFloat;
  };
  const Case cases[] = {
      {"12", 12, 12.0f},       {"-3", -3, -3.0f},          {"x12", 0, 0.0f},      {"+5", 0, 0.0f},
      {"", 0, 0.0f},           {"2.5", std::nullopt, 2.5f}, {"-", std::nullopt, std::nullopt},
      {"1a", std::nullopt, std::nullopt},                   {"1.2.3", std::nullopt, std::nullopt},
      {"99999999999", std::nullopt, 99999999999.0f},
  };
  for (const Case& c : cases) {
    CustomTextParser ints(c.text);
    EXPECT_EQ(ints.GetNextInt(), c.asInt) << c.text;
    EXPECT_EQ(ints.GetNextWord(), "") << "the word is consumed: " << c.text;
    CustomTextParser floats(c.text);
    EXPECT_EQ(floats.GetNextFloat(), c.asFloat) << c.text;
  }
}

TEST(CustomTextParser, BracesMustStandApart) {
  CustomTextParser parser("{ } {1");
  EXPECT_TRUE(parser.SkipNextOpenBrace());
  EXPECT_TRUE(parser.SkipNextCloseBrace());
  // "{1" is one word and therefore not a brace.
  EXPECT_FALSE(parser.SkipNextOpenBrace());
}

TEST(CustomTextParser, BlockCountAndHeader) {
  CustomTextParser parser("objs 3 {");
  std::int32_t count = -1;
  EXPECT_TRUE(parser.ReadBlockCount("objs", count));
  EXPECT_EQ(count, 3);

  CustomTextParser wrongName("Objs 3 {");
  EXPECT_FALSE(wrongName.ReadBlockCount("objs", count));
  // The count still held 3 from the read above, so the failed read itself wrote the 0.
  EXPECT_EQ(count, 0);

  CustomTextParser badCount("objs 3x {");
  EXPECT_FALSE(badCount.ReadBlockCount("objs", count));
  EXPECT_EQ(count, 0);

  CustomTextParser header("mesh { mesh x");
  EXPECT_TRUE(header.ReadBlockHeader("mesh"));
  // The name matches this time, but "x" stands where the brace belongs.
  EXPECT_FALSE(header.ReadBlockHeader("mesh"));
}

TEST(CustomTextParser, VectorLists) {
  // No value means the read failed; an empty list means a valid block with no entries.
  std::optional<std::vector<engine::Vector3>> verts;
  CustomTextParser parser("points 2 { 0 0 0 1 2.5 -3 } tail");
  ASSERT_TRUE(parser.ReadVectorList("points", verts));
  ASSERT_TRUE(verts.has_value());
  ASSERT_EQ(verts->size(), 2u);
  EXPECT_EQ((*verts)[1], engine::Vector3(1, 2.5f, -3));
  EXPECT_EQ(parser.GetNextWord(), "tail");

  CustomTextParser empty("points 0 { }");
  EXPECT_TRUE(empty.ReadVectorList("points", verts));
  EXPECT_TRUE(verts.has_value() && verts->empty());

  const char* failing[] = {
      "points -1 { }",              // negative count
      "points 2 { 0 0 0 1 2 3 4 }", // no closing brace after the count
      "points 2 { 0 0 0 }",         // the text ends inside the list
      "points 1 { 0 - 0 }",         // a malformed number
      "points 2147483647 { 1 2 3",  // a count far beyond the text
  };
  for (const char* text : failing) {
    // Starts with a value, so that the reset on failure can be seen.
    verts = std::vector<engine::Vector3>{};
    CustomTextParser p(text);
    EXPECT_FALSE(p.ReadVectorList("points", verts)) << text;
    EXPECT_FALSE(verts.has_value()) << text;
  }
}

TEST(CustomTextParser, AnimHeader) {
  std::int32_t frames = -1;
  float rate = -1;
  CustomTextParser parser("name \"Walk Cycle\" duration 30 frameRate 29.97");
  // The quoted name is consumed but not compared: "ignored" is accepted for "Walk Cycle".
  EXPECT_TRUE(parser.ReadAnimHeader("ignored", frames, rate));
  EXPECT_EQ(frames, 30);
  EXPECT_FLOAT_EQ(rate, 29.97f);

  const char* failing[] = {
      "name \"a\" duration 30 frameRate 0",
      "name \"a\" duration 30 frameRate 0.0009",
      "name \"a\" duration 30 framerate 30",
      "Name \"a\" duration 30 frameRate 30",
      "name \"a\" duration 3x frameRate 30",
      "name \"a\" duration 30 frameRate -",
      "name \"a\" duration 30",
  };
  for (const char* text : failing) {
    // Values that no failing case expects show that both outputs are overwritten: 0 frames and a
    // rate of 30.
    frames = -1;
    rate = -1;
    CustomTextParser p(text);
    EXPECT_FALSE(p.ReadAnimHeader("a", frames, rate)) << text;
    EXPECT_EQ(frames, 0) << text;
    EXPECT_FLOAT_EQ(rate, 30.0f) << text;
  }
}

TEST(CustomTextParser, AFailedReadStaysPastWhatItConsumed) {
  CustomTextParser parser("objs 3 x rest");
  std::int32_t count = -1;
  EXPECT_FALSE(parser.ReadBlockCount("objs", count));
  // "objs", "3" and "x" are gone although the read failed. A caller that wants to try another
  // reader has to save TextIndex and restore it.
  EXPECT_EQ(parser.GetNextWord(), "rest");

  CustomTextParser header("name \"a b\" length 3 tail");
  std::int32_t frames;
  float rate;
  EXPECT_FALSE(header.ReadAnimHeader("a b", frames, rate));
  // The header fails at "length", where "duration" belongs, and that word is consumed too.
  EXPECT_EQ(header.GetNextWord(), "3");
}

TEST(CustomTextParser, PositionsOutsideTheTextAreHarmless) {
  CustomTextParser parser("a b");
  // A negative index reads from the start, and one past the end behaves like the end of the text.
  parser.SetTextIndex(-5);
  EXPECT_EQ(parser.GetNextWord(), "a");
  parser.SetTextIndex(1000);
  EXPECT_EQ(parser.GetNextWord(), "");
  EXPECT_EQ(parser.GetNextInt(), 0);
  parser.Clear();
  EXPECT_EQ(parser.TextIndex(), 0);
  EXPECT_EQ(parser.GetNextQuotedWord(), "");
}

TEST(CustomTextParser, StaticFormsShareThePosition) {
  const std::string text = "  7 \"q w\" 1.5";
  // The static forms keep no state: the caller owns the index, and each call moves it on for the
  // next.
  std::int32_t at = 0;
  EXPECT_EQ(CustomTextParser::GetNextInt(text, at), 7);
  EXPECT_EQ(CustomTextParser::GetNextQuotedWord(text, at), "q w");
  EXPECT_EQ(CustomTextParser::GetNextFloat(text, at), 1.5f);
  EXPECT_EQ(at, static_cast<std::int32_t>(text.size()));
}

}  // namespace
