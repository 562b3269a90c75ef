// Loading the built-in text tables (MessagePack decode and the label index) and resolving
// labels, at the size of a full game's tables.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/text/GameTextManager.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/text/MessagePackStrings.h"

namespace {

constexpr int kLabels = 20'000;

std::string Label(int i) { return "m_bench_label_" + std::to_string(i); }

// A resources folder holding 20,000 labels and their Japanese texts.
class Tables {
 public:
  // The process id in the folder name keeps two runs at the same time from writing over, or
  // deleting, each other's tables.
  Tables() : root_(std::filesystem::temp_directory_path() / ("text_bench_" + std::to_string(::getpid()))) {
    std::vector<std::string> labels, texts;
    // Both arrays are filled in step, so the text at index i belongs to the label at index i.
    for (int i = 0; i < kLabels; ++i) {
      labels.push_back(Label(i));
      texts.push_back("ベンチマーク用のテキスト {0} 番目 " + std::to_string(i));
    }
    std::filesystem::create_directories(root_ / "Text");
    Write("labels.bytes", platform::text::EncodeStringArray(labels));
    Write("text_ja.bytes", platform::text::EncodeStringArray(texts));
  }
  ~Tables() { std::filesystem::remove_all(root_); }
  std::string Root() const { return root_.string(); }

 private:
  void Write(const char* name, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before anything loads it. Binary mode keeps the encoded bytes from newline
    // translation.
    std::ofstream(root_ / "Text" / name, std::ios::binary) << bytes;
  }
  std::filesystem::path root_;
};

// The order matters: the world is reset before the manager is fetched, and the root is set before
// the load that reads from it. The tables must still exist at that point, since their destructor
// deletes the folder.
app::GameTextManager* LoadedManager(const Tables& tables) {
  engine::World::Reset();
  engine::Resources::SetRoot(tables.Root());
  app::GameTextManager* manager = app::GameTextManager::Instance();
  manager->LoadTextDataFromResources(app::GameTextDef::LanguageCode::ja);
  return manager;
}

void BM_LoadTextTables(benchmark::State& state) {
  Tables tables;
  app::GameTextManager* manager = LoadedManager(tables);  // the files are read once and cached
  for (auto _ : state) {
    manager->LoadTextDataFromResources(app::GameTextDef::LanguageCode::ja);
    benchmark::DoNotOptimize(manager->LabelCount());
  }
  // Without this check a load that failed early would be reported as a very fast one.
  if (manager->LabelCount() != kLabels) state.SkipWithError("tables did not load");
  state.SetItemsProcessed(state.iterations() * kLabels);
  engine::World::Reset();
}
BENCHMARK(BM_LoadTextTables)->Unit(benchmark::kMillisecond);

void BM_ResolveLabel(benchmark::State& state) {
  Tables tables;
  app::GameTextManager* manager = LoadedManager(tables);
  // A fixed seed gives the same sequence of labels in each run, so timings can be compared.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick(0, kLabels - 1);
  std::vector<std::string> queries;
  // The labels are built ahead so that the timed loop does not pay for making strings.
  for (int i = 0; i < 4096; ++i) queries.push_back(Label(pick(random)));
  std::size_t next = 0;
  for (auto _ : state) {
    // The mask wraps the index without a division and relies on the query count being a power of
    // two: 4095 & 4095 is 4095, and 4096 & 4095 is 0 again. Change both numbers together.
    std::string text = manager->GetText(queries[next++ & 4095]);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations());
  engine::World::Reset();
}
BENCHMARK(BM_ResolveLabel);

}  // namespace
