// The manager, the bundle cache and the HTTP client against the scripted asset server over
// loopback: first start, restart from the cache, corrupted and stalled bundles, shared dialog.
#include <gtest/gtest.h>

#include "app/ServiceSlot.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/assetbundles/IAssetBundleRetryDialog.h"
#include "engine/Application.h"
#include "engine/TextAsset.h"
#include "platform/bundles/BundleCache.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedAssetServer.h"
#include "tests/data/assetbundles/AssetServerFixture.h"

namespace {

using AssetBundles::AssetBundleManager;

// Counts how often the dialog opens and holds the callback for Press; the texts do not matter
// here.
class Dialog : public AssetBundles::IAssetBundleRetryDialog {
 public:
  void OpenOk(const std::string&, const std::string&, std::function<void()> closed) override {
    ++opened;
    close = std::move(closed);
  }
  void Press() {
    auto c = std::move(close);
    if (c) c();
  }
  int opened = 0;
  std::function<void()> close;
};

// Pads to two digits, so 7 gives pack/b07 and 49 gives pack/b49.
std::string Name(int i) { return "pack/b" + std::string(i < 10 ? "0" : "") + std::to_string(i); }
// The path as the server sees it. Scripted faults and request counts go by this text, so it must
// match the prefix given to ServeFolder.
std::string Path(int i) { return "/1/Android/" + Name(i) + ".bundle"; }

class AssetServerEndToEndTest : public assetbundles_test::AssetServerTest<Dialog> {
 protected:
  static constexpr int kBundles = 50;

  void SetUp() override {
    EngineTest::SetUp();
    auto served = tmp_.Path() / "served" / "Android";
    std::vector<tools::BundlePacker::BundleFile> files;
    for (int i = 0; i < kBundles; ++i) {
      auto content = tmp_.Path() / "content" / std::to_string(i);
      test_support::WriteText(content / "Info.txt", "bundle " + std::to_string(i));
      // A tree: every bundle needs its parent, so the deepest need five others.
      std::vector<std::string> deps;
      // The parent of i is (i - 1) / 2, rounded down. From 49 the way up is 24, 11, 5, 2, 0, which
      // are the five others.
      if (i > 0) deps.push_back(Name((i - 1) / 2) + ".bundle");
      auto file = test_support::PackBundle(content, served / (Name(i) + ".bundle"), deps);
      files.push_back({Name(i) + ".bundle", file, deps});
    }
    std::string error;
    // Comes after the loop because the manifest is made from the packed files and their dependency
    // lists.
    auto manifest = tools::BundlePacker::PackManifest(files, &error);
    ASSERT_TRUE(manifest) << error;
    tools::BundlePacker::WriteFile(served / "Android", *manifest);
    // The manifest lies in the same folder under the platform's name, hence one file more than
    // there are bundles.
    ASSERT_EQ(server_.ServeFolder("/1/Android/", served), static_cast<size_t>(kBundles + 1));
    Start();
  }

  // One start of the client: a fresh world over the same cache folder.
  void Start() {
    StartManager();
    // A failed ASSERT inside StartManager only leaves that function, so the failure has to be
    // checked for here before going on.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(AssetBundleManager::IsInitialized());
  }
};

TEST_F(AssetServerEndToEndTest, FirstStartDownloadsEverythingAndARestartNothing) {
  EXPECT_EQ(server_.RequestCount("/1/Android/Android"), 1u);
  // Starting up fetches the manifest but no bundle: all 50 are still missing from the cache.
  EXPECT_EQ(AssetBundleManager::GetUncachedAssetBundleNames().size(), static_cast<size_t>(kBundles));
  auto update = AssetBundleManager::UpdateAllAssetBundlesAsync("");
  EXPECT_EQ(update->Count(), kBundles);
  ASSERT_TRUE(Pump([&] { return update->IsDone(); }));
  EXPECT_EQ(update->DoneCount(), kBundles);
  EXPECT_EQ(BundleRequests(), static_cast<size_t>(kBundles));
  EXPECT_FALSE(AssetBundleManager::IsNeedUpdateAllAssetBundles());
  EXPECT_TRUE(AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear().empty());

  // Forgets the first start's requests, so the counts below belong to the restart alone.
  server_.ClearRequests();
  Start();
  EXPECT_EQ(server_.RequestCount("/1/Android/Android"), 1u);  // the manifest is always fresh
  EXPECT_TRUE(AssetBundleManager::GetUncachedAssetBundleNames().empty());
  // The deepest bundle and its five ancestors load from the cache alone.
  auto op = AssetBundleManager::LoadAssetAsync(Name(49), "info", engine::AssetTypeQuery::Of<engine::TextAsset>());
  ASSERT_TRUE(Pump([&] { return op->IsDone(); }));
  ASSERT_NE(op->GetAsset<engine::TextAsset>(), nullptr);
  EXPECT_EQ(op->GetAsset<engine::TextAsset>()->Text(), "bundle 49");
  // The list holds the whole chain of ancestors, not just the direct parent.
  EXPECT_EQ(AssetBundleManager::GetAllDependencies(Name(49) + ".bundle").size(), 5u);
  EXPECT_EQ(BundleRequests(), 0u);
}

TEST_F(AssetServerEndToEndTest, ACorruptedBundleIsRejectedAndOfferedForRetry) {
  server_.Corrupt(Path(7));
  auto op = AssetBundleManager::LoadAssetAsync(Name(7), "info", engine::AssetTypeQuery::Of<engine::TextAsset>());
  ASSERT_TRUE(Pump([&] { return dialog_->opened == 1; }));
  // While the dialog is open the load is neither finished nor failed; the same operation completes
  // after the retry.
  EXPECT_FALSE(op->IsDone());
  // The damaged bytes must not enter the cache, or the retry could be served from there.
  EXPECT_FALSE(AssetBundleManager::IsCachedAssetBundle(Name(7) + ".bundle"));
  dialog_->Press();
  ASSERT_TRUE(Pump([&] { return op->IsDone(); }));
  EXPECT_EQ(op->GetAsset<engine::TextAsset>()->Text(), "bundle 7");
  // The first answer was damaged and the second intact, so exactly two requests reach the server.
  EXPECT_EQ(server_.RequestCount(Path(7)), 2u);
  EXPECT_TRUE(AssetBundleManager::IsCachedAssetBundle(Name(7) + ".bundle"));
}

TEST_F(AssetServerEndToEndTest, AStalledBundleTimesOutOnTheRealTimeClock) {
  // Bundle 0 is the root of the tree and needs no other, so this is the only bundle download
  // running.
  server_.Stall(Path(0));
  AssetBundleManager::LoadAssetBundle(Name(0));
  // The request must have reached the server before the clock jumps; otherwise the time would not
  // be spent on a stalled transfer.
  ASSERT_TRUE(Pump([&] { return server_.RequestCount(Path(0)) == 1; }));
  Step(1, 59.0f);
  Step();
  EXPECT_EQ(dialog_->opened, 0);
  // 59 s and 2 s make 61 s without progress, just over the limit of 60. The further steps are
  // needed because a download is marked in one frame and failed in a later one.
  Step(1, 2.0f);
  Step();
  Step();
  EXPECT_EQ(dialog_->opened, 1);
  dialog_->Press();
  std::string error;
  ASSERT_TRUE(Pump([&] { return AssetBundleManager::GetLoadedAssetBundle(Name(0) + ".bundle", error, true); }));
  EXPECT_EQ(server_.RequestCount(Path(0)), 2u);
}

TEST_F(AssetServerEndToEndTest, ThreeFailuresGiveOneDialog) {
  // Three different faults, a server error, a dropped connection and a missing file, must all end
  // in the same retry.
  server_.FailWith(Path(1), 500);
  server_.Drop(Path(2));
  server_.FailWith(Path(3), 404);
  for (int i : {1, 2, 3}) AssetBundleManager::LoadAssetBundle(Name(i));
  // Counts these three paths only. Their parent, bundle 0, is fetched as well and would spoil the
  // sum.
  auto requested = [&] {
    return server_.RequestCount(Path(1)) + server_.RequestCount(Path(2)) + server_.RequestCount(Path(3));
  };
  ASSERT_TRUE(Pump([&] { return requested() == 3 && dialog_->opened == 1; }));
  // The condition is never true, so Pump runs to its limit and its result is of no interest.
  Pump([] { return false; }, 30);  // the other failures land while the dialog is up
  EXPECT_EQ(dialog_->opened, 1);
  dialog_->Press();
  std::string error;
  ASSERT_TRUE(Pump([&] {
    for (int i : {1, 2, 3})
      if (!AssetBundleManager::GetLoadedAssetBundle(Name(i) + ".bundle", error, true)) return false;
    return true;
  }));
  EXPECT_EQ(dialog_->opened, 1);
  // Three failed requests and one retry for each make six; a further attempt for one of them would
  // raise the sum.
  EXPECT_EQ(requested(), 6u);
}

}  // namespace
