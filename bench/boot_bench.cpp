// A whole start-up to ready against the fixture's game and asset servers in this process: a
// cold boot (empty cache, no account) and a warm boot (cache filled, account stored).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "app/ApplicationEnvironment.h"
#include "flow/StartupInitializer.h"
#include "flow/StartupSteps.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/FrameDriver.h"
#include "engine/World.h"
#include "platform/http/HttpClient.h"
#include "tests/support/BootFixtureServers.h"

namespace {

constexpr float kFrame = 1.0F / 60;

test_support::BootFixtureServers& Servers() {
  static test_support::BootFixtureServers servers(std::filesystem::path(GAME_SOURCE_DIR) / "resources" / "BootFixture");
  return servers;
}

std::filesystem::path DataFolder(const char* name) {
  return std::filesystem::temp_directory_path() / ("boot_bench-" + std::to_string(::getpid()) + "-" + name);
}

// One start of the process up to ready; the frames it took. Between frames it waits for the
// network only while a transfer is running (at most a millisecond at a time).
int64_t BootToReady(const std::filesystem::path& data, bool storeAccount = false) {
  engine::World::Reset();
  engine::Application::SetPersistentDataPath(data.string());
  engine::Application::SetIsPlaying(true);
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  app::ApplicationEnvironment environment = *app::ApplicationEnvironment::Instance();
  environment.GameServer->ApiUrl = Servers().GameServerUrl();
  app::ApplicationEnvironment::SetInstance(std::move(environment));
  app::StartupSteps::Install();
  app::StartupInitializer::Startup();
  int64_t frames = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!app::GameApp::isReady()) {
    if (std::chrono::steady_clock::now() > until) throw std::runtime_error("the boot did not reach ready");
    engine::FrameDriver::Step(kFrame);
    platform::HttpClient::Shared().Wait(1);
    ++frames;
  }
  if (storeAccount) {
    auto* banker = data::record::RecordBanker::Instance();
    banker->userRecord()->SetUserAccount(Servers().AccountUserId(), Servers().AccountSecret());
    banker->Save(banker->userRecord());
  }
  return frames;
}

void BM_ColdBoot(benchmark::State& state) {
  const std::filesystem::path data = DataFolder("cold");
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    state.ResumeTiming();
    frames += BootToReady(data);
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  engine::World::Reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ColdBoot)->Unit(benchmark::kMillisecond);

void BM_WarmBoot(benchmark::State& state) {
  const std::filesystem::path data = DataFolder("warm");
  std::filesystem::remove_all(data);
  BootToReady(data, true);  // the first start: texts and icons, then the account
  BootToReady(data);        // the account's start: the master data
  int64_t frames = 0;
  for (auto _ : state) frames += BootToReady(data);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  engine::World::Reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_WarmBoot)->Unit(benchmark::kMillisecond);

}  // namespace
