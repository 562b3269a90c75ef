/*
 * Checks the text work done on a script before it runs: splitting it into lines, putting in the
 * reader's words, dropping comments, pairing texts with choices and collecting labels and audio
 * names. One test prepares a whole story for four kinds of reader and compares the result with a
 * stored golden file. The others feed small inputs to single functions, so a change of one rule
 * shows up apart from the rest.
 */
#include "outgame/scenario/ScenarioScriptText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GoldenFile.h"

namespace {

using OutGame::ScenarioReader;
using OutGame::ScenarioReplaceRow;
using OutGame::ScenarioReplaceSpecialID;
using GameDefine::GenderType;
namespace Text = OutGame::ScenarioScriptText;

const std::string DATA = std::string(GAME_SOURCE_DIR) + "/tests/outgame/scenario/data/";

// Binary mode keeps the CR LF pairs, the only line break SplitLines knows. A file that can't be
// opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The leading true marks the reader as signed in; a default ScenarioReader stands for one who is
// signed out.
ScenarioReader Reader(GenderType gender, std::string name = "Rin") { return {true, std::move(name), gender}; }

// The number selects the kind of row: 0 puts in the text as it stands, 1 the reader's name, 2 one
// half of a male,female pair. The last row has an empty search word; if that matched anything,
// "never" would turn up in the recorded text.
const std::vector<ScenarioReplaceRow> ROWS = {
    {"HERO_NAME", "", 1},
    {"GENDER_VOICE", "V_MALE,V_FEMALE", 2},
    {"PRONOUN", "he,she", 2},
    {"FIXED", "fixed word", 0},
    {"", "never", 0},
};

// Writes a prepared script as plain text for the golden file. The brackets make stray spaces at
// the ends of a line visible.
std::string Record(const OutGame::PreparedScenarioScript& script) {
  std::ostringstream out;
  out << "lines:\n";
  for (const std::string& line : script.commandList) out << "  [" << line << "]\n";
  out << "labels:\n";
  for (const auto& [name, line] : script.pointDictionary) out << "  " << name << " -> [" << line << "]\n";
  auto list = [&out](const char* title, const std::vector<std::string>& names) {
    out << title << ":";
    for (const std::string& name : names) out << " " << name;
    out << "\n";
  };
  list("music", script.preload.music);
  list("sounds", script.preload.sounds);
  list("voices", script.preload.voices);
  return out.str();
}

TEST(ScenarioScriptTextTest, PreparedFirstStoryMatchesGoldenForEachReader) {
  const std::vector<std::string> lines = Text::SplitLines(ReadFile(DATA + "first_story.txt"));
  std::string all;
  const std::pair<const char*, ScenarioReader> readers[] = {
      {"signed out", ScenarioReader{}},
      {"male", Reader(GenderType::Male)},
      {"female", Reader(GenderType::Female)},
      {"unknown gender", Reader(GenderType::Unknown)},
  };
  // Each reader starts from the same const lines, so no replacement carries over from one reader
  // to the next.
  for (const auto& [title, reader] : readers) {
    all += std::string("== ") + title + "\n";
    all += Record(Text::Prepare(lines, ROWS, reader));
  }
  engine::testing::ExpectGoldenFile(all, DATA + "first_story.golden.txt");
}

TEST(ScenarioScriptTextTest, SplittingLines) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // White space goes from around each field, not just from the ends of the line. Lines left empty
  // are dropped, but ",," stays because its commas still separate fields.
  const Case cases[] = {
      {"  bg , black , fadein  ", {"bg,black,fadein"}},
      {"a\r\n   \r\n\r\nb", {"a", "b"}},
      {",,", {",,"}},
      {"a\nb\rc", {"a\nb\rc"}},  // only CR LF breaks a line
      {"a\r\n", {"a"}},
      {"", {}},
      {"\xE3\x80\x80text\xE3\x80\x80,x", {"text,x"}},  // ideographic space is white space
  };
  for (const Case& c : cases) EXPECT_EQ(Text::SplitLines(c.text), c.lines) << c.text;
}

TEST(ScenarioScriptTextTest, CommentsLabelsAndChoicePairs) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> prepared;
  };
  // A text becomes text_choice when a choice follows it. A comment or a ",," line between them
  // doesn't break the pair, only the nearest text is renamed, and a second choice in a row changes
  // nothing more. A # starts a comment only at the head of a line.
  const Case cases[] = {
      {{"text,a,A,x", "#c", "choice,l,t"}, {"text_choice,a,A,x", "choice,l,t"}},
      {{"text,a,A,x", "text,b,B,y", "choice,l,t"}, {"text,a,A,x", "text_choice,b,B,y", "choice,l,t"}},
      {{"text,a,A,x", "choice,l,t", "choice,l,t"}, {"text_choice,a,A,x", "choice,l,t", "choice,l,t"}},
      {{"text,a,A,x", ",,", "choice,l,t"}, {"text_choice,a,A,x", ",,", "choice,l,t"}},
      {{"text,a,A,#x", "wait,1"}, {"text,a,A,#x", "wait,1"}},
      {{"#a", "#a"}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Text::Prepare(c.lines, {}, {}).commandList, c.prepared);

  // The repeated "a" gives a single entry, and "point,b,c" has a field too many to count as a
  // label.
  const auto labels = Text::Prepare({"point,a", "wait,1", "point,a", "point,b,c"}, {}, {}).pointDictionary;
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].first, "a");
}

TEST(ScenarioScriptTextTest, GenderAndNameRowsByReader) {
  const ScenarioReplaceRow gender{"W", "boy,girl", 2};
  const ScenarioReplaceRow single{"W", "child", 2};
  const ScenarioReplaceRow name{"N", "", 1};
  EXPECT_EQ(Text::Replacement(gender, Reader(GenderType::Male)), "boy");
  EXPECT_EQ(Text::Replacement(gender, Reader(GenderType::Female)), "girl");
  // Without a known gender the search word itself comes back, so the line stays as it was written.
  EXPECT_EQ(Text::Replacement(gender, Reader(GenderType::Unknown)), "W");
  EXPECT_EQ(Text::Replacement(gender, ScenarioReader{}), "W");
  // A row without a comma has no halves to choose from and gives its whole text.
  EXPECT_EQ(Text::Replacement(single, Reader(GenderType::Female)), "child");
  EXPECT_EQ(Text::Replacement(name, ScenarioReader{}), "N");
  EXPECT_EQ(Text::Replacement(name, Reader(GenderType::Male, "Kai")), "Kai");
}

TEST(ScenarioScriptTextTest, NameEntersOnlyReadableFieldsAsLiteralText) {
  // Commas, tags, line breaks and control characters of a typed name never reach the script.
  std::vector<std::string> lines = {"text,N,N,hi N", "bg,N,fadein", "choice,N,go N", "open_object,newchara_cutin,N,N"};
  // The command decides which fields take a name: the third and fourth of a text, the third of a
  // choice, the third of this open_object and none of a bg. Ids such as the second field of a text
  // keep their N.
  const auto changed = Text::ReplaceWords(lines, {{"N", "", 1}}, ScenarioReplaceSpecialID::UserName,
                                          Reader(GenderType::Male, "A,b<voice=x>\\n\n\x01z"));
  EXPECT_EQ(lines, (std::vector<std::string>{"text,N,Abvoice=xz,hi Abvoice=xz", "bg,N,fadein",
                                             "choice,N,go Abvoice=xz", "open_object,newchara_cutin,Abvoice=xz,N"}));
  EXPECT_EQ(changed, (std::vector<size_t>{0, 2, 3}));
}

TEST(ScenarioScriptTextTest, RowsChainInTableOrder) {
  std::vector<std::string> lines = {"text,a,A,X"};
  // Each row works on the result of the row before: X becomes Y, then Z, then ZZ. The last row
  // doesn't search its own output again, or ZZ would keep growing.
  Text::ReplaceWords(lines, {{"X", "Y", 0}, {"Y", "Z", 0}, {"Z", "ZZ", 0}}, {});
  EXPECT_EQ(lines[0], "text,a,A,ZZ");
}

TEST(ScenarioScriptTextTest, AudioNamesOfLines) {
  OutGame::ScenarioPreloadLists lists;
  // Lines too short to hold a name add nothing, nor does a tag without its closing bracket (U) or
  // a tag in a text_choice line (X). The cut-in brings a fixed sound of its own, and an empty
  // sound tag adds an empty name.
  for (const char* line : {"bgm", "bgm,M", "sound,S", "sound_loop,L", "voice,V", "text,a,b", "text,a,A,<voice=T><voice=U",
                           "text_choice,a,A,<voice=X>", "open_object,newchara_cutin,m,p,0,0,1,1,", "text,a,A,<sound=><bgm=B>"})
    Text::CheckLoadAudio(Text::Split(line), lists);
  EXPECT_EQ(lists.music, (std::vector<std::string>{"M", "B"}));
  EXPECT_EQ(lists.sounds, (std::vector<std::string>{"S", "L", "SCENARIO/SE_SCENARIO_RESULT", ""}));
  EXPECT_EQ(lists.voices, (std::vector<std::string>{"V", "T"}));
}

TEST(ScenarioScriptTextTest, NumbersInTheInvariantForm) {
  EXPECT_EQ(Text::ParseInt("1500"), 1500);
  EXPECT_EQ(Text::ParseInt("-3"), -3);
  EXPECT_EQ(Text::ParseInt("+3"), 3);
  // 99999999999 does not fit in 32 bits and is refused rather than wrapped. A leading space is
  // refused too, while a single plus sign is accepted.
  for (const char* bad : {"", "1.5", "+-1", "x", "99999999999", " 1"}) EXPECT_FALSE(Text::ParseInt(bad)) << bad;
  EXPECT_EQ(Text::ParseFloat("12.5"), 12.5F);
  EXPECT_EQ(Text::ParseFloat("-.5"), -0.5F);
  // Exponents, nan and inf are refused, although the standard library's strtof would take them.
  for (const char* bad : {"", ".", "1e5", "1.2.3", "--1", "nan", "inf"}) EXPECT_FALSE(Text::ParseFloat(bad)) << bad;
}

}  // namespace
