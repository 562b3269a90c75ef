// Scenario scripts and the word replacement rows through the preparation, then every prepared
// line through the command table on a stage, a few frames each.
//
// Input: replacement rows ("from<TAB>to<TAB>kind" per LF line), a NUL byte, the player's name,
// a NUL byte, and the script's bytes.
#include <string>
#include <vector>

#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "fuzz/FuzzSupport.h"
#include "outgame/scenario/ScenarioScript.h"
#include "outgame/scenario/ScenarioScriptText.h"
#include "outgame/scenario/ScenarioStage.h"

namespace {

namespace Text = OutGame::ScenarioScriptText;

// Turns the first part of the input into replacement rows. The cap of 64 counts rows kept, not
// lines read, so lines without two tabs are skipped and use up none of it.
std::vector<OutGame::ScenarioReplaceRow> Rows(std::string_view text) {
  std::vector<OutGame::ScenarioReplaceRow> rows;
  size_t start = 0;
  while (start < text.size() && rows.size() < 64) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const size_t a = line.find('\t');
    // When the first tab is missing, b takes npos from a, so the one test below covers a line with
    // no tab and a line with only one. For "ab<TAB>c<TAB>2", a is 2 and b is 4, which gives "ab",
    // "c" and 2.
    const size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
    if (b != std::string_view::npos) {
      // Everything after the second tab is the number text, further tabs included. Text that
      // ParseInt gives no value for still makes a row, with kind 0.
      const auto kind = Text::ParseInt(line.substr(b + 1)).value_or(0);
      rows.push_back({std::string(line.substr(0, a)), std::string(line.substr(a + 1, b - a - 1)), kind});
    }
    // On a last line without LF, end is the text's size, so start lands one past it and the loop
    // ends.
    start = end + 1;
  }
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsText(data, size);
  const size_t first = input.find('\0');
  const size_t second = first == std::string_view::npos ? first : input.find('\0', first + 1);
  // Both NUL bytes must be there, though any part may be empty. Only the first two separate, so
  // later ones stay in the script.
  if (second == std::string_view::npos) return 0;
  const auto rows = Rows(input.substr(0, first));
  const std::string name(input.substr(first + 1, second - first - 1));
  const std::string_view script = input.substr(second + 1);

  const std::vector<std::string> lines = Text::SplitLines(script);
  for (const std::string& line : lines) FUZZ_REQUIRE(!line.empty() && line.find("\r\n") == std::string::npos);

  // A typed name never adds fields, whatever it holds.
  std::vector<std::string> named = lines;
  // The replacement edits its list in place, so it works on a copy: the untouched lines are needed
  // for the field counts below and for both preparations.
  Text::ReplaceWords(named, rows, OutGame::ScenarioReplaceSpecialID::UserName,
                     {true, name, GameDefine::GenderType::Male});
  for (size_t i = 0; i < lines.size(); ++i) FUZZ_REQUIRE(Text::Split(named[i]).size() == Text::Split(lines[i]).size());

  for (GameDefine::GenderType gender : {GameDefine::GenderType::Male, GameDefine::GenderType::Female}) {
    const OutGame::PreparedScenarioScript prepared = Text::Prepare(lines, rows, {true, name, gender});
    for (const std::string& line : prepared.commandList) FUZZ_REQUIRE(line.empty() || line[0] != '#');
    for (const auto& [label, line] : prepared.pointDictionary) {
      const auto fields = Text::Split(line);
      FUZZ_REQUIRE(fields.size() == 2 && fields[0] == "point" && fields[1] == label);
    }
    // Holds for an empty script too, as the system sounds are the lower bound.
    FUZZ_REQUIRE(prepared.preload.sounds.size() >= std::size(Text::SYSTEM_SOUNDS));
  }

  fuzz::WorldScope world;
  engine::SceneObject* root = engine::SceneObject::Create("ScenarioRoot");
  root->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1280, 720));
  OutGame::ScenarioScriptManager* manager = OutGame::ScenarioStage::Build(root->GetTransform());
  engine::FrameDriver::Step(1.0F / 60);
  // The typed name is left out here, so on the stage only the rows and the script vary.
  const OutGame::PreparedScenarioScript prepared = Text::Prepare(lines, rows, {});
  size_t executed = 0;
  for (const std::string& line : prepared.commandList) {
    if (++executed > 200) break;
    manager->scenarioScript()->Execute(line);
    for (int frame = 0; frame < 3; ++frame) engine::FrameDriver::Step(0.5F);
  }
  return 0;
}
