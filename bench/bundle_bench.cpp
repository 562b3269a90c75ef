// The asset-bundle manager's per-frame step must not grow with its queue, and one asset must
// come out of a large bundle without reading the whole bundle.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/assetbundles/AssetBundleManager.h"
#include "engine/TextAsset.h"
#include "engine/World.h"
#include "engine/bundles/AssetBundle.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/FakeBundleDownloader.h"

namespace {

using AssetBundles::AssetBundleManager;

// 10 downloads that never finish and `queued` requests waiting behind them.
void BM_ManagerStep(benchmark::State& state) {
  const int queued = static_cast<int>(state.range(0));
  engine::World::Reset();
  // A fresh fake downloader is installed after the reset, so no real network transfer takes part
  // in the timing.
  AssetBundleManager::SetDownloader(std::make_shared<test_support::FakeBundleDownloader>());
  std::vector<engine::AssetBundleManifest::Entry> entries;
  // The manifest lists as many bundles as fill every download slot plus the queue. With 50 queued
  // and 10 slots that is b0 to b59, which leaves 50 requests waiting.
  for (int i = 0; i < queued + AssetBundleManager::DefaultMaxConcurrency; ++i)
    entries.push_back({"b" + std::to_string(i) + ".bundle", "", std::string(64, 'a'), {}});
  engine::AssetBundleManifest manifest(std::move(entries));
  // The manager is given the address of a local, so the manifest has to stay in scope until the
  // last step has run.
  AssetBundleManager::SetAssetBundleManifestObject(&manifest);
  AssetBundleManager::SetBaseDownloadingURL("https://assets.test/1/Android/");
  for (int i = 0; i < queued + AssetBundleManager::DefaultMaxConcurrency; ++i)
    AssetBundleManager::LoadAssetBundle("b" + std::to_string(i));
  for (auto _ : state) AssetBundleManager::Step();
  state.counters["queued"] = AssetBundleManager::RequestAssetBundlesCount();
  engine::World::Reset();
}
// The two queue lengths differ a hundredfold, so a step that walked the queue would show it as a
// clear gap between the two times.
BENCHMARK(BM_ManagerStep)->Arg(50)->Arg(5000);

void BM_LoadAsset(benchmark::State& state) {
  engine::World::Reset();
  test_support::TempFolder tmp;
  auto content = tmp.Path() / "content";
  for (int i = 0; i < 1000; ++i)
    test_support::WriteText(content / ("asset" + std::to_string(i) + ".txt"), std::string(1024, 'x'));
  // Packing happens once, before timing. The 1000 texts of 1024 characters make about 1 MB of
  // content, against which a single 1 KB load is measured.
  std::string file = test_support::PackBundle(content, tmp.Path() / "big.bundle").string();
  for (auto _ : state) {
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(file);
    benchmark::DoNotOptimize(bundle->LoadAsset<engine::TextAsset>("asset500"));
    // Unloading inside the timed loop makes every round open the file anew, so the time covers
    // open, one load and unload.
    bundle->Unload(true);
  }
  engine::World::Reset();
}
BENCHMARK(BM_LoadAsset);

}  // namespace
