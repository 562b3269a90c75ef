/*
 * Follows the manager's own start: waiting for the cache, fetching the manifest and then answering
 * questions about names, dependencies and cached versions. One test runs the whole set-up routine
 * to success, the other starts the manifest load directly and lets it fail.
 */
#include <gtest/gtest.h>

#include "tests/data/assetbundles/AssetBundleTestSupport.h"

namespace assetbundles_test {
namespace {

// Gives the set-up routine a component to run on.
class Host : public engine::Behaviour {};

class ManagerSetUpTest : public ManagerTest {
 protected:
  // A manifest bundle listing two bundles, as the packer writes it.
  std::string PackManifest() {
    std::string error;
    auto bytes = tools::BundlePacker::PackManifest(
        {{"x.bundle", file_, {}}, {"y.bundle", file_, {"x.bundle"}}}, &error);
    EXPECT_TRUE(bytes) << error;
    auto path = tmp_.Path() / "Android";
    tools::BundlePacker::WriteFile(path, *bytes);
    return path.string();
  }
};

TEST_F(ManagerSetUpTest, TheSetUpRoutineWaitsForTheCacheThenLoadsTheManifestFresh) {
  // This test sets no base address itself, so the override has to be in place before the routine
  // works one out.
  AssetBundleManager::SetDevelopmentBuildOverride(true);
  fake_->ready = false;
  auto* host = engine::SceneObject::Create("host")->AddComponent<Host>();
  auto routine = host->StartRoutine(AssetBundleManager::Initialize());
  Step(3);
  // Three frames pass without a single request, because the cache is not ready.
  EXPECT_TRUE(fake_->started.empty());
  fake_->ready = true;
  Step(2);
  const std::string manifestUrl = "http://127.0.0.1:8081/assetbundles/Android/Android";
  ASSERT_NE(fake_->Latest(manifestUrl), nullptr);
  EXPECT_FALSE(fake_->Latest(manifestUrl)->cached);  // never from the cache
  FakeBundleDownloader::Succeed(fake_->Latest(manifestUrl), PackManifest());
  Step(3);
  EXPECT_TRUE(AssetBundleManager::IsInitialized());
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(AssetBundleManager::GetAllAssetBundleNames(), (std::vector<std::string>{"x.bundle", "y.bundle"}));
  EXPECT_EQ(AssetBundleManager::GetAllDependencies("y.bundle"), std::vector<std::string>{"x.bundle"});
  // Nothing is cached yet, so both bundles still need fetching.
  EXPECT_TRUE(AssetBundleManager::IsNeedUpdateAllAssetBundles());
  // A bundle counts as cached when the version stored for its address equals the manifest's hash.
  // Only x gets one, which leaves y uncached.
  fake_->cachedVersions[AssetBundleManager::GetAssetBundleURL("x.bundle")] =
      AssetBundleManager::AssetBundleManifestObject()->GetAssetBundleHash("x.bundle");
  EXPECT_EQ(AssetBundleManager::GetCachedAssetBundleNames(), std::vector<std::string>{"x.bundle"});
  EXPECT_EQ(AssetBundleManager::GetUncachedAssetBundleNames(), std::vector<std::string>{"y.bundle"});
}

TEST_F(ManagerSetUpTest, AManifestFailureIsRecordedUnderThePlatformFolderAndNeverRetried) {
  AssetBundleManager::SetBaseDownloadingURL(kBase);
  auto op = AssetBundleManager::Initialize("Android");
  Step();
  FakeBundleDownloader::Fail(fake_->Latest(Url("Android")), "HTTP status 503");
  Step(2);
  // Done does not mean initialized: a failed manifest load ends the operation, leaves the list of
  // running ones and opens no dialog.
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(AssetBundleManager::IsInitialized());
  EXPECT_FALSE(AssetBundleManager::IsErrorDialogOpen());
  EXPECT_EQ(AssetBundleManager::InProgressOperationsCount(), 0);
  EXPECT_EQ(AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear(), std::vector<std::string>{"Android"});
}

}  // namespace
}  // namespace assetbundles_test
