// Preparing a long script with a full replacement table, against the floor of looking each
// row's word up in each line.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "outgame/scenario/ScenarioScriptText.h"

namespace {

namespace Text = OutGame::ScenarioScriptText;

constexpr int ROWS = 200;

std::vector<OutGame::ScenarioReplaceRow> Rows() {
  std::vector<OutGame::ScenarioReplaceRow> rows;
  // Row ids come out in a fixed pattern, and the test for 3 goes first: row 7 gets special_id 1,
  // row 1 gets 0, and row 21, divisible by both 3 and 7, gets 2.
  for (int i = 0; i < ROWS; ++i)
    rows.push_back({"WORD_" + std::to_string(i) + "_", "word " + std::to_string(i), i % 3 == 0 ? 2 : i % 7 == 0 ? 1 : 0});
  for (auto& row : rows)
    if (row.special_id == 2) row.to = "his,her";
  return rows;
}

// A story of the usual mix: messages (some naming a row's word), sounds, labels, choices, comments.
std::vector<std::string> Lines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    switch (i % 10) {
      case 0: lines.push_back("# scene " + std::to_string(i)); break;
      case 1: lines.push_back("point,label_" + std::to_string(i)); break;
      // Here i ends in 2, so i % 40 gives just 2, 12, 22 or 32 and four sound names repeat through
      // the script.
      case 2: lines.push_back("sound,SCENARIO/SE_" + std::to_string(i % 40) + ",0.8"); break;
      case 3: lines.push_back("choice,label_" + std::to_string(i - 2) + ",Again"); break;
      default:
        lines.push_back("text,hero,Hero,A line of the story about WORD_" + std::to_string(i % ROWS) +
                        "_ and more words<voice=V_" + std::to_string(i) + ">");
    }
  }
  return lines;
}

void BM_PrepareScript(benchmark::State& state) {
  const auto rows = Rows();
  const auto lines = Lines(static_cast<int>(state.range(0)));
  const OutGame::ScenarioReader reader{true, "Kai", GameDefine::GenderType::Female};
  for (auto _ : state) benchmark::DoNotOptimize(Text::Prepare(lines, rows, reader));
}
BENCHMARK(BM_PrepareScript)->Arg(5000);

void BM_FindRows(benchmark::State& state) {
  const auto rows = Rows();
  const auto lines = Lines(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // With 200 rows and 5,000 lines this makes 1,000,000 searches per iteration. The sum is handed
    // to DoNotOptimize so that the searches cannot be dropped as unused work.
    size_t found = 0;
    for (const auto& row : rows)
      for (const auto& line : lines) found += line.find(row.from) != std::string::npos;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindRows)->Arg(5000);

}  // namespace
