/*
 * Drives the static AssetBundleManager one frame at a time over scripted downloads and fixes its
 * rules for names, addresses, reference counts, queueing, timeouts and errors. The usual course is
 * Ready, some loads, a Step that lets downloads start, Succeed or Fail to end them by hand, and
 * another Step in which the manager takes up the results. Checks made before that last Step would
 * still see the old state. Failed loads go to the retry dialog, while failures of an update are
 * recorded until they are collected.
 */
#include <gtest/gtest.h>

#include "app/ServiceSlot.h"
#include "data/assetbundles/IAssetBundleRetryDialog.h"
#include "tests/data/assetbundles/AssetBundleTestSupport.h"

namespace assetbundles_test {
namespace {

// Stands in for the retry dialog: it keeps every text shown and holds the callback until a test
// calls Press.
class RecordingDialog : public AssetBundles::IAssetBundleRetryDialog {
 public:
  void OpenOk(const std::string& text, const std::string&, std::function<void()> closed) override {
    texts.push_back(text);
    close = std::move(closed);
  }
  void Press() {
    // The callback is taken out before it runs, because it may open the dialog again and store a
    // new one. The explicit nullptr is needed since a moved-from std::function has no specified
    // content, and it makes a second Press do nothing.
    auto c = std::move(close);
    close = nullptr;
    if (c) c();
  }
  std::vector<std::string> texts;
  std::function<void()> close;
};

TEST_F(ManagerTest, NamesAddressesAndVariants) {
  // Names are lower-cased and get the .bundle ending; paths given in mixed case therefore reach
  // the same bundle.
  EXPECT_EQ(AssetBundleManager::GetFormalAssetBundleName("MasterData/Person"), "masterdata/person.bundle");
  AssetBundleManager::SetSourceAssetBundleURL("https://cdn.test/assets/" "12" "/");
  EXPECT_EQ(AssetBundleManager::GetAssetBundleURL("masterdata/person.bundle"),
            "https://cdn.test/assets/12/Android/masterdata/person.bundle");
  // The manifest's own address ends in the platform folder twice.
  EXPECT_EQ(AssetBundleManager::GetAssetBundleURL(AssetBundles::Utility::GetPlatformName()),
            "https://cdn.test/assets/12/Android/Android");

  AssetBundleManager::SetAssetBundleManifestObject(manifest_.get());
  struct Case {
    std::vector<std::string> active;
    std::string expected;
  } cases[] = {{{}, "face.hd"}, {{"sd"}, "face.sd"}, {{"xx", "hd", "sd"}, "face.hd"}, {{"sd", "hd"}, "face.sd"}};
  // The earliest active variant that the manifest has wins: xx does not exist, so hd is taken
  // ahead of sd. With nothing active the result is face.hd, which the manifest lists first.
  for (const auto& c : cases) {
    AssetBundleManager::SetActiveVariants(c.active);
    EXPECT_EQ(AssetBundleManager::GetFormalAssetBundleName("Face"), c.expected);
  }
  // A name without variants passes through unchanged, whichever variants are active.
  EXPECT_EQ(AssetBundleManager::RemapVariantName("other.bundle"), "other.bundle");
  EXPECT_TRUE(AssetBundleManager::NameIsFullPath("Assets/Chara/a.png"));
  EXPECT_EQ(AssetBundleManager::GetAllAssetBundleNames("n1").size(), 3u);  // n1, n10, n11
}

TEST_F(ManagerTest, PlainAddressesOnlyInDevelopmentBuilds) {
  AssetBundleManager::SetDevelopmentBuildOverride(false);
  AssetBundleManager::SetSourceAssetBundleURL("http://cdn.test/1/");
  // Outside a development build a plain http address is not stored at all, so the base address
  // stays empty.
  EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "");
  AssetBundleManager::SetDevelopmentAssetBundleServer();
  EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "");  // no development fall-back either
  AssetBundleManager::SetSourceAssetBundleURL("https://cdn.test/1/");
  EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "https://cdn.test/1/Android/");
  AssetBundleManager::SetDevelopmentBuildOverride(true);
  // Drops the https address first, so the next check cannot pass on a leftover value.
  AssetBundleManager::AllClear(false);
  AssetBundleManager::SetSourceAssetBundleURL("http://cdn.test/1/");
  EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "http://cdn.test/1/Android/");
}

TEST_F(ManagerTest, DevelopmentServerComesFromConfiguration) {
  AssetBundleManager::SetDevelopmentBuildOverride(true);
  AssetBundleManager::SetDevelopmentAssetBundleServer();
  EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "http://127.0.0.1:8081/assetbundles/Android/");
  // An address already set is kept.
  AssetBundleManager::SetSourceAssetBundleURL("https://x.test/");
  AssetBundleManager::SetDevelopmentAssetBundleServer();
  EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "https://x.test/Android/");
}

TEST_F(ManagerTest, TwoLoadsShareOneDownloadAndCountTwo) {
  Ready();
  AssetBundleManager::LoadAssetBundle("N1");
  // Both spellings come down to one bundle name, so the second load adds a reference, not a
  // download.
  AssetBundleManager::LoadAssetBundle("n1");
  Step();
  EXPECT_EQ(fake_->StartsOf(Url("n1.bundle")), 1);
  EXPECT_TRUE(fake_->Latest(Url("n1.bundle"))->cached);
  Succeed("n1.bundle");
  Step();
  EXPECT_EQ(Count("n1.bundle"), 2);
  AssetBundleManager::UnloadAssetBundle("n1", true);
  Step();
  EXPECT_EQ(Count("n1.bundle"), 1);
  AssetBundleManager::UnloadAssetBundle("n1", true);
  // Dropping the last reference does not unload at once; the bundle goes in this step.
  Step();
  EXPECT_FALSE(Loaded("n1.bundle"));
}

TEST_F(ManagerTest, ReleasesNeverGoBelowZeroAndWaitForABundleOnItsWay) {
  Ready();
  AssetBundleManager::LoadAssetBundle("n1");
  AssetBundleManager::LoadAssetBundle("n1");
  // Two loads less this one release leave a count of 1 when the file arrives.
  AssetBundleManager::UnloadAssetBundle("n1", true);  // still downloading: remembered
  Step();
  Succeed("n1.bundle");
  Step();
  EXPECT_EQ(Count("n1.bundle"), 1);

  // Release to 0 and a new load in the same frame keeps the bundle.
  AssetBundleManager::UnloadAssetBundle("n1", true);
  // Unloading waits for the next step, so this load finds the bundle still there and takes the
  // count from 0 back to 1.
  AssetBundleManager::LoadAssetBundle("n1");
  Step();
  EXPECT_EQ(Count("n1.bundle"), 1);
  // Release to 0, then once more: the second is ignored; the bundle goes in the next step.
  AssetBundleManager::UnloadAssetBundle("n1", true);
  AssetBundleManager::UnloadAssetBundle("n1", true);
  EXPECT_EQ(Count("n1.bundle"), 0);
  Step();
  EXPECT_FALSE(Loaded("n1.bundle"));
  // One start for the whole test proves that the bundle kept above was not downloaded a second
  // time.
  EXPECT_EQ(fake_->StartsOf(Url("n1.bundle")), 1);
}

TEST_F(ManagerTest, DependenciesAreReferencedAndReleasedWithTheBundle) {
  Ready();
  AssetBundleManager::LoadAssetBundle("a");
  Step();
  Succeed("a.bundle");
  Succeed("b.bundle");
  Step();
  EXPECT_EQ(Count("a.bundle"), 1);
  // The test never asks for b itself; its single reference comes from a and is given back with it.
  EXPECT_EQ(Count("b.bundle"), 1);
  EXPECT_EQ(AssetBundleManager::GetAllDependencies("a.bundle"), std::vector<std::string>{"b.bundle"});
  AssetBundleManager::UnloadAssetBundle("a", true);
  Step();
  EXPECT_FALSE(Loaded("a.bundle"));
  EXPECT_FALSE(Loaded("b.bundle"));
}

TEST_F(ManagerTest, TheLimitQueuesRequestsAndServesThemInOrder) {
  Ready();
  AssetBundleManager::SetMaxConcurrency(3);
  for (int i = 0; i < 10; ++i) AssetBundleManager::LoadAssetBundle("n" + std::to_string(i));
  // Ten loads against a limit of 3 leave 7 waiting.
  EXPECT_EQ(AssetBundleManager::DownloadingBundlesCount(), 3);
  EXPECT_EQ(AssetBundleManager::RequestAssetBundlesCount(), 7);
  Step();
  EXPECT_EQ(fake_->started.size(), 3u);
  Succeed("n0.bundle");
  Succeed("n1.bundle");
  // Two finished downloads free two places while n2 still runs. The oldest waiting requests, n3
  // and n4, take them, which leaves 7 - 2 = 5 in the queue.
  Step();
  ASSERT_EQ(fake_->started.size(), 5u);
  EXPECT_EQ(fake_->started[3]->url, Url("n3.bundle"));
  EXPECT_EQ(fake_->started[4]->url, Url("n4.bundle"));
  EXPECT_EQ(AssetBundleManager::RequestAssetBundlesCount(), 5);
  // A raised limit also applies to requests already waiting. The remaining five start in one step
  // beside the three still running, so the default has to allow at least eight.
  AssetBundleManager::SetMaxConcurrency(AssetBundleManager::DefaultMaxConcurrency);
  Step();
  EXPECT_EQ(fake_->started.size(), 10u);
  EXPECT_EQ(AssetBundleManager::RequestAssetBundlesCount(), 0);
}

// The limit is on time without progress, not on the whole download: with the rise in the middle,
// 120.75 s pass in all before the dialog opens.
TEST_F(ManagerTest, AStalledDownloadTimesOutAfterMoreThanSixtySecondsOfRealTime) {
  auto dialog = std::make_shared<RecordingDialog>();
  app::ServiceSlot<AssetBundles::IAssetBundleRetryDialog>::Set(dialog);
  Ready();
  AssetBundleManager::LoadAssetBundle("n1");  // the 60 s count from here
  Step(1, 30.0f);
  Step(1, 30.0f);  // exactly 60 s without progress: not yet
  // A step of zero seconds gives the manager another look at the clock without moving it, so the
  // exact limit is tested and not a value past it.
  Step(1, 0.0f);
  EXPECT_TRUE(dialog->texts.empty());
  Download("n1.bundle")->progress = 0.5f;
  Step(1, 0.5f);   // the rise restarts the 60 s
  Step(1, 60.0f);
  Step(1, 0.0f);
  EXPECT_TRUE(dialog->texts.empty());
  Step(1, 0.25f);  // more than 60 s: marked in this frame...
  EXPECT_TRUE(dialog->texts.empty());
  Step(1, 0.0f);   // ...and failed in the next
  ASSERT_EQ(dialog->texts.size(), 1u);
  EXPECT_EQ(dialog->texts[0], "e_assetbundle_download_error_and_retry");
  // It completed while the dialog was up: kept, not downloaded again.
  Succeed("n1.bundle");
  dialog->Press();
  Step();
  EXPECT_EQ(fake_->StartsOf(Url("n1.bundle")), 1);
  EXPECT_EQ(Count("n1.bundle"), 1);
}

TEST_F(ManagerTest, FailuresOfOneFrameShareOneDialogAndOnePressRetriesThemAll) {
  auto dialog = std::make_shared<RecordingDialog>();
  app::ServiceSlot<AssetBundles::IAssetBundleRetryDialog>::Set(dialog);
  Ready();
  for (const char* n : {"n1", "n2", "n3"}) AssetBundleManager::LoadAssetBundle(n);
  Step();
  Fail("n1.bundle");
  Fail("n2.bundle", "content hash mismatch");
  // This download ends well but names a file that is not there. Failing to open the bundle must
  // lead to the same retry as a failed transfer.
  FakeBundleDownloader::Succeed(Download("n3.bundle"), (tmp_.Path() / "missing").string());  // no valid bundle
  Step();
  EXPECT_EQ(dialog->texts.size(), 1u);
  EXPECT_TRUE(AssetBundleManager::IsErrorDialogOpen());
  // Failed downloads keep their places while the dialog is open, so all three still count as
  // downloading.
  EXPECT_EQ(AssetBundleManager::DownloadingBundlesCount(), 3);
  // Retryable failures are not recorded: the lookup reports nothing yet.
  std::string error;
  EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("n1.bundle", error, true), nullptr);
  EXPECT_EQ(error, "");
  dialog->Press();
  EXPECT_FALSE(AssetBundleManager::IsErrorDialogOpen());
  for (const char* n : {"n1.bundle", "n2.bundle", "n3.bundle"}) {
    // The press restarts the downloads itself; the second start is visible without a step in
    // between.
    EXPECT_EQ(fake_->StartsOf(Url(n)), 2);
    Succeed(n);
  }
  Step();
  for (const char* n : {"n1.bundle", "n2.bundle", "n3.bundle"}) EXPECT_EQ(Count(n), 1);
}

TEST_F(ManagerTest, RecordedErrorsStayUntilCollectedAndReachTheLookup) {
  Ready();
  // Asked for through an update, not a load, so the failure is recorded and no dialog is involved.
  auto update = AssetBundleManager::UpdateAssetBundlesAsync({"n1.bundle"});
  Step();
  Fail("n1.bundle", "HTTP status 404");
  Step();
  std::string error;
  EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("n1.bundle", error, true), nullptr);
  EXPECT_EQ(error, "Failed downloading bundle n1.bundle from " + Url("n1.bundle") + ": HTTP status 404");
  // A new load starts a new download, but the old text stays until collected.
  AssetBundleManager::LoadAssetBundle("n1");
  Step();
  EXPECT_EQ(fake_->StartsOf(Url("n1.bundle")), 2);
  Succeed("n1.bundle");
  Step();
  // The bundle has arrived by now, yet its own recorded error still hides it from the look-up.
  EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("n1.bundle", error, true), nullptr);
  EXPECT_NE(error, "");
  // Collecting hands over the names and clears the texts in one go, which makes the loaded bundle
  // visible on the next line and leaves the second collection empty.
  EXPECT_EQ(AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear(), std::vector<std::string>{"n1.bundle"});
  EXPECT_NE(AssetBundleManager::GetLoadedAssetBundle("n1.bundle", error, true), nullptr);
  EXPECT_TRUE(AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear().empty());
}

TEST_F(ManagerTest, ADependencyErrorComesWithTheBundle) {
  Ready();
  AssetBundleManager::UpdateAssetBundlesAsync({"b.bundle"});
  Step();
  Fail("b.bundle");
  Step();
  AssetBundleManager::LoadAssetBundle("a");  // b fails again below; a itself arrives
  Step();
  Succeed("a.bundle");
  Step();
  std::string error;
  // An error recorded for a dependency does not hide the bundle: the caller gets both the bundle
  // and the text, and must look at the text too.
  EXPECT_NE(AssetBundleManager::GetLoadedAssetBundle("a.bundle", error, true), nullptr);
  // rfind with position 0 can only match at the start, so this is a prefix test that leaves
  // address and cause open.
  EXPECT_EQ(error.rfind("Failed downloading bundle b.bundle", 0), 0u);
}

TEST_F(ManagerTest, NamesOutsideTheManifestAreRefused) {
  Ready();
  // Names that step out of the folder are treated like any unknown name: nothing starts, and each
  // is recorded as failed.
  for (const char* name : {"../../secret", "unknown", "n1.bundle/../n2"}) {
    SCOPED_TRACE(name);
    AssetBundleManager::LoadAssetBundle(name);
  }
  EXPECT_TRUE(fake_->started.empty());
  auto failed = AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear();
  EXPECT_EQ(failed.size(), 3u);
  // Nor without a manifest: nothing is referenced or started.
  AssetBundleManager::AllClear(true);
  AssetBundleManager::LoadAssetBundle("n1");
  EXPECT_TRUE(fake_->started.empty());
}

TEST_F(ManagerTest, AllClearForgetsEverythingAndKeepsTheAddressWhenAsked) {
  Ready();
  AssetBundleManager::LoadAssetBundle("n1");
  AssetBundleManager::LoadAssetBundle("n2");
  Step();
  Succeed("n1.bundle");
  Step();
  // One bundle is loaded and another is still downloading, so both kinds of state have to go.
  // Keeping the address is tried first, because after a full clear there would be none left to
  // keep.
  for (bool keep : {true, false}) {
    AssetBundleManager::AllClear(keep);
    EXPECT_FALSE(AssetBundleManager::IsInitialized());
    EXPECT_EQ(AssetBundleManager::DownloadingBundlesCount(), 0);
    EXPECT_FALSE(Loaded("n1.bundle"));
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), keep ? kBase : "");
  }
}

}  // namespace
}  // namespace assetbundles_test
