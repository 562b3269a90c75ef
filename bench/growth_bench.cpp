// The enhancement console's item maximum with a large holding beside one experience
// simulation across the same levels: the maximum should cost a few simulations, not one per
// item held.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/master/MistressParameter.h"
#include "data/master/MistressParameterUtility.h"
#include "net/models/EntityUserBuddy.h"
#include "outgame/coreassets/EnhancementConsole.h"

namespace {

// Each level costs the same experience, so the expected results can be worked out by hand: 80
// levels need 80,000.
constexpr int32_t kLevelExp = 1000;
constexpr int32_t kItemPoint = 800;  // 100 items for 80 levels

// Fills the parameter table and hands SetParam a raw pointer to it. The table belongs to this
// object, so a Growth has to stay alive while levels are simulated; both benchmarks declare it
// first.
struct Growth {
  Growth() {
    param = std::make_unique<Ostrel::Param::MistressParameter>();
    for (auto& need : param->buddyNextLevelExp) need = kLevelExp;
    param->buddyExpItemPoint = kItemPoint;
    Ostrel::Param::MistressParameterUtility::SetParam(param.get());
  }
  std::unique_ptr<Ostrel::Param::MistressParameter> param;
};

// The limit is counted from level 1, so Buddy(80) can rise from 1 to 81, exactly 80 level-ups.
Ostrel::Network::Models::EntityUserBuddy Buddy(int32_t levels) {
  Ostrel::Network::Models::EntityUserBuddy buddy;
  buddy.level = 1;
  buddy.level_limit = 1 + levels;
  return buddy;
}

void BM_ConsoleMaxItems(benchmark::State& state) {
  Growth growth;
  const auto buddy = Buddy(80);
  const auto held = static_cast<int32_t>(state.range(0));
  using OutGame::CoreAssets::EnhancementConsole;
  // The reference answer is found once, ahead of the timed loop, and compared only after it, so
  // neither the search nor the check is timed.
  const int32_t expected = EnhancementConsole::MaxItemsBySearch(buddy, buddy.level_limit, held, kItemPoint);
  int32_t count = 0;
  for (auto _ : state) {
    count = EnhancementConsole::MaxItems(buddy, buddy.level_limit, held, kItemPoint);
    benchmark::DoNotOptimize(count);
  }
  if (count != expected) state.SkipWithError("the maximum differs from the search");
  state.counters["items"] = count;
}
BENCHMARK(BM_ConsoleMaxItems)->Arg(9999);

void BM_SimulateAddExp(benchmark::State& state) {
  Growth growth;
  const auto levels = static_cast<int32_t>(state.range(0));
  const auto buddy = Buddy(levels);
  for (auto _ : state) {
    int32_t level = 0, exp = 0;
    // The amount is exactly what it takes to reach the limit, so the simulation covers the whole
    // span of levels.
    buddy.SimulateAddExp(levels * kLevelExp, level, exp);
    benchmark::DoNotOptimize(level);
    benchmark::DoNotOptimize(exp);
  }
}
BENCHMARK(BM_SimulateAddExp)->Arg(80);

}  // namespace
