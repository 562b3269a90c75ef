/*
 * Runs the asset download scene frame by frame with fakes for the bundle downloader, message
 * dialogs, load tips and surrounding steps. A test first fixes the manifest, the cached bundles
 * and the scripted failures, then loads the scene, because the scene works from that state.
 * Nothing downloads by itself: a started download stays running until Pump settles it, and time
 * moves only through Step. RunToEnd joins the two and also answers messages. The fakes count
 * calls, and the tests compare those counts with the downloads started and the widgets shown.
 */
#include "outgame/download/AssetDownloader.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/IAssetDownloadSteps.h"
#include "app/IHelpDialogManager.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterData.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "net/services/ICommonDialogue.h"
#include "net/services/NetServices.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/FakeBundleDownloader.h"
#include "ui/ZoomInPanel.h"

namespace OutGame::testing {
namespace {

using AssetBundles::AssetBundleManager;
using Ostrel::Network::Services::CommonDialogueSoundType;
using Ostrel::Network::Services::CommonDialogueType;

// Prefix shared by the manager's base URL, Cache, Starts and Pump. Pump cuts exactly this many
// characters off a URL to get the bundle name back, so all four must keep using the same constant.
constexpr const char* kBase = "https://assets.test/7/Android/";

// The routines return without waiting for anything, so these steps add no frames of their own;
// only the counts show that they ran.
struct Steps : app::IAssetDownloadSteps {
  std::vector<std::string> tutorialSet{"t1.bundle"};
  int masterLoads = 0, assetLoads = 0, scenarios = 0, listLoads = 0;
  engine::Routine LoadTutorialAssetBundleList() override {
    ++listLoads;
    co_return;
  }
  std::vector<std::string> TutorialDownloadSet() override { return tutorialSet; }
  engine::Routine LoadMasterDataOnly() override {
    ++masterLoads;
    co_return;
  }
  engine::Routine LoadAssetBundlesAssets() override {
    ++assetLoads;
    co_return;
  }
  void PlayScenario1() override { ++scenarios; }
};

// Holds just the latest callback: a second Create before Answer replaces the first one, while both
// texts stay in messages.
struct Dialogs : Ostrel::Network::Services::ICommonDialogue {
  std::vector<std::string> messages;
  std::function<void(int)> pending;
  bool Create(CommonDialogueType type, const std::string&, const std::string& message, std::function<void(int)> callback,
              CommonDialogueSoundType sound, const std::vector<std::string>&) override {
    // Checked on each message, so a dialog of another type or sound fails whichever test raised
    // it.
    EXPECT_EQ(type, CommonDialogueType::OK);
    EXPECT_EQ(sound, CommonDialogueSoundType::ERROR);
    messages.push_back(message);
    pending = std::move(callback);
    return true;
  }
  void Answer() {
    // The callback is taken out and pending cleared before the call, because answering may raise
    // the next message at once. Clearing afterwards would wipe the callback that Create had just
    // stored.
    auto callback = std::move(pending);
    pending = nullptr;
    if (callback) callback(0);
  }
};

// Reports no open dialog and no tips showing. references is a balance, up minus down, so 0 at the
// end means that the two calls were paired.
struct Help : app::IHelpDialogManager {
  int tipsShown = 0, closes = 0, references = 0;
  bool IsDialogOpened() const override { return false; }
  bool tips() const override { return false; }
  void CloseCurrentDialog() override { ++closes; }
  engine::Routine ShowLoadTips(int type) override {
    EXPECT_EQ(type, 0);
    ++tipsShown;
    co_return;
  }
  void ReferenceCountUpTipsBundle() override { ++references; }
  engine::Routine ReferenceCountDownTipsBundle() override {
    --references;
    co_return;
  }
};

class AssetDownloaderTest : public LobbyShellTest {
 protected:
  void SetUp() override {
    LobbyShellTest::SetUp();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    test_support::WriteText(folder.Path() / "content" / "a.txt", "a");
    // One small packed bundle serves as the content of every successful download, whatever name
    // was asked for.
    bundleFile = test_support::PackBundle(folder.Path() / "content", folder.Path() / "a.bundle").string();
    downloads = std::make_shared<test_support::FakeBundleDownloader>();
    AssetBundleManager::SetDownloader(downloads);
    AssetBundleManager::SetBaseDownloadingURL(kBase);
    // The limit is static and the scene changes it, so it is put back here to keep one test's
    // value out of the next.
    AssetBundleManager::SetMaxConcurrency(AssetBundleManager::DefaultMaxConcurrency);
    // Load switches scenes after this, and the manager has to survive that switch.
    engine::DontDestroyOnLoad(engine::SceneObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>()->GetSceneObject());
    app::ServiceSlot<app::IAssetDownloadSteps>::Set(steps);
    app::ServiceSlot<app::IHelpDialogManager>::Set(help);
    Ostrel::Network::Services::NetServices::SetCommonDialogue(dialogs);
  }

  // The important bundles (tips, tutorial, the first master-data group) and the others.
  void Manifest(const std::vector<std::string>& others) {
    // The order matters to the tests: names[0] is the tips bundle, names[1] the tutorial and
    // names[2] the master-data group.
    names = {"interruptdescription/tips.bundle", "tutorial.bundle",
             AssetBundleManager::GetFormalAssetBundleName("MasterData/" + std::string(Master::MasterData::MasterDataList[0]))};
    names.insert(names.end(), others.begin(), others.end());
    std::vector<engine::AssetBundleManifest::Entry> entries;
    // Every entry carries the same hash of 64 'a' characters, which is also the version that Cache
    // records.
    for (const std::string& n : names) entries.push_back({n, {}, std::string(64, 'a'), {}});
    manifest = std::make_unique<engine::AssetBundleManifest>(entries);
    // The manager receives a raw pointer; the fixture's manifest member keeps the object alive
    // while the scene uses it.
    AssetBundleManager::SetAssetBundleManifestObject(manifest.get());
  }
  void Cache(const std::string& name) { downloads->cachedVersions[kBase + name] = std::string(64, 'a'); }
  int Starts(const std::string& name) const { return downloads->StartsOf(kBase + name); }

  // Call Manifest, and Cache where needed, before this. The result is null if the scene holds no
  // AssetDownloader.
  AssetDownloader* Load() {
    AssetDownloader::RegisterScene();
    engine::SceneManager::LoadScene(AssetDownloader::SCENE_NAME);
    return engine::FindObjectOfType<AssetDownloader>();
  }
  // Finishes every running download, failing those still scripted to fail; `held` stay running.
  void Pump(const std::vector<std::string>& held = {}) {
    for (const auto& s : downloads->started) {
      // Settled downloads stay in the list, so a retry shows up as a further entry and StartsOf
      // can count attempts.
      if (s->done) continue;
      const std::string name = s->url.substr(std::string(kBase).size());
      if (std::find(held.begin(), held.end(), name) != held.end()) continue;
      // Indexing creates a 0 for a name without a script, so such bundles succeed. With 2
      // scripted, the first two attempts bring it to 1 and then 0 by failing, and the third
      // succeeds.
      int& left = failures[name];
      if (left > 0) {
        --left;
        test_support::FakeBundleDownloader::Fail(s.get(), "broken");
      } else {
        test_support::FakeBundleDownloader::Succeed(s.get(), bundleFile);
      }
    }
  }
  // Runs frames until the scene has finished (or `limit` frames), answering messages.
  void RunToEnd(AssetDownloader* d, int limit = 600) {
    // Reaching the limit ends the loop silently, so callers check isFinished themselves.
    for (int i = 0; i < limit && !d->isFinished(); ++i) {
      if (dialogs->pending) dialogs->Answer();
      Pump();
      Step();
      // Remembered per frame because the bar is hidden again by the end, when its final state
      // could no longer tell whether it had been shown.
      everShown = everShown || d->progressBar()->GetSceneObject()->ActiveSelf();
    }
  }

  test_support::TempFolder folder;
  std::string bundleFile;
  std::shared_ptr<test_support::FakeBundleDownloader> downloads;
  std::unique_ptr<engine::AssetBundleManifest> manifest;
  std::vector<std::string> names;
  std::map<std::string, int> failures;
  // The fixture shares the fakes with the service slots, so tests can read the counters while the
  // scene uses them.
  std::shared_ptr<Steps> steps = std::make_shared<Steps>();
  std::shared_ptr<Help> help = std::make_shared<Help>();
  std::shared_ptr<Dialogs> dialogs = std::make_shared<Dialogs>();
  bool everShown = false;
};

TEST_F(AssetDownloaderTest, WithNothingLeftAfterTheImportantBundlesTheStartButtonShowsWithoutProgress) {
  Manifest({});
  // The tips and master-data bundles are fetched as important ones, so with the tutorial cached
  // nothing is left for the pass that shows progress.
  Cache("tutorial.bundle");
  AssetDownloader* d = Load();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->startButton()->GetSceneObject()->ActiveSelf());
  RunToEnd(d);
  EXPECT_TRUE(d->isFinished());
  EXPECT_FALSE(everShown);
  EXPECT_EQ(changer->readies, 1);
  EXPECT_EQ(steps->masterLoads, 1);
  EXPECT_EQ(steps->assetLoads, 1);
  EXPECT_EQ(help->tipsShown, 1);
  EXPECT_EQ(help->references, 0);
  // A player past the tutorial does not fetch the tutorial bundle among the important ones.
  EXPECT_EQ(d->preDownloadedList(), (std::vector<std::string>{names[0], names[2]}));
  EXPECT_EQ(Starts("tutorial.bundle"), 0);
  EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(AssetDownloaderTest, ABundleFailingTwiceGivesTwoMessagesAndThreeDownloadsOfItAlone) {
  Manifest({"a.bundle", "b.bundle"});
  // Three passes follow: a.bundle fails, fails again and then loads, while b.bundle loads in the
  // first pass and is not asked for again.
  failures["a.bundle"] = 2;
  AssetDownloader* d = Load();
  RunToEnd(d);
  ASSERT_TRUE(d->isFinished());
  EXPECT_EQ(dialogs->messages, (std::vector<std::string>(2, AssetDownloader::TEXT_RETRY)));
  EXPECT_EQ(Starts("a.bundle"), 3);
  EXPECT_EQ(Starts("b.bundle"), 1);
  EXPECT_TRUE(everShown);
  // The last pass fetched the one bundle left; the counter keeps its value.
  EXPECT_EQ(d->numText()->GetText(), "1 / 1");
  EXPECT_EQ(d->percentText()->GetText(), "100.00%");
  EXPECT_FALSE(d->progressBar()->GetSceneObject()->ActiveSelf());
  EXPECT_GE(AssetBundleManager::MaxConcurrency(), AssetDownloader::NORMAL_CONCURRENCY);
}

TEST_F(AssetDownloaderTest, AFailingImportantBundleIsRetriedAfterTheMessage) {
  Manifest({});
  failures["interruptdescription/tips.bundle"] = 1;
  AssetDownloader* d = Load();
  RunToEnd(d);
  ASSERT_TRUE(d->isFinished());
  EXPECT_EQ(dialogs->messages.size(), 1U);
  EXPECT_EQ(Starts("interruptdescription/tips.bundle"), 2);
  // The master-data bundle is started once, so the retry covers only the bundle that failed.
  EXPECT_EQ(Starts(names[2]), 1);
}

TEST_F(AssetDownloaderTest, ANewPlayerWatchesTheMovieWhileOnlyTheTutorialSetDownloadsSlowly) {
  Manifest({"a.bundle", "t1.bundle"});
  player->tutorialDone = false;
  AssetDownloader* d = Load();
  auto clip = std::make_unique<engine::VideoClip>("intro", 1.0);
  // Set before the first Step, so the clip is in place when the scene starts its movie. The local
  // clip must outlive its playback.
  d->videoPlayer()->SetClip(clip.get());
  for (int i = 0; i < 10; ++i) {
    // Holding t1.bundle back keeps the tutorial download running through all ten frames, so the
    // state during the movie can be checked.
    Pump({"t1.bundle"});
    Step();
  }
  EXPECT_TRUE(d->isVideoPlaying());
  EXPECT_EQ(AssetBundleManager::MaxConcurrency(), AssetDownloader::MOVIE_CONCURRENCY);
  EXPECT_EQ(Starts("t1.bundle"), 1);
  EXPECT_EQ(Starts("tutorial.bundle"), 1);
  EXPECT_FALSE(d->progressBar()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(help->tipsShown, 0);

  auto* notice = engine::FindObjectOfType<BaseSystem::UI::ZoomInPanel>();
  ASSERT_NE(notice, nullptr);
  // isVideoPlaying is already true while the notice is open; the player itself is checked after
  // the notice closes.
  notice->Close();
  Step(30);
  EXPECT_TRUE(d->videoPlayer()->IsPlaying());
  Step(50);  // past the clip's second
  EXPECT_FALSE(d->isVideoPlaying());
  // Step does not pump, so t1.bundle is still running when the movie ends. The scene then moves to
  // the loading display, the progress bar, the normal limit and the tips.
  EXPECT_TRUE(LoadingObjectPool::Instance()->IsShow());
  Step(10);
  EXPECT_TRUE(d->progressBar()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(AssetBundleManager::MaxConcurrency(), AssetDownloader::NORMAL_CONCURRENCY);
  EXPECT_EQ(help->tipsShown, 1);

  RunToEnd(d);
  EXPECT_TRUE(d->isFinished());
  EXPECT_EQ(Starts("a.bundle"), 0);
  EXPECT_FALSE(LoadingObjectPool::Instance()->IsShow());
  // Pressed twice to show that the scenario starts once; a new player gets it in place of a scene
  // change.
  d->OnPressStartButton();
  d->OnPressStartButton();
  EXPECT_EQ(steps->scenarios, 1);
  EXPECT_TRUE(changer->changes.empty());
}

TEST_F(AssetDownloaderTest, ANewPlayerWithTheTutorialSetCachedGetsNoMovieAndNoProgress) {
  Manifest({"a.bundle", "t1.bundle"});
  // With the whole tutorial set cached there is nothing to wait for, hence no notice and no movie;
  // only tutorial.bundle is still fetched.
  Cache("t1.bundle");
  player->tutorialDone = false;
  AssetDownloader* d = Load();
  RunToEnd(d);
  EXPECT_TRUE(d->isFinished());
  EXPECT_EQ(engine::FindObjectOfType<BaseSystem::UI::ZoomInPanel>(), nullptr);
  EXPECT_FALSE(everShown);
  EXPECT_EQ(Starts("a.bundle"), 0);
  EXPECT_EQ(Starts("tutorial.bundle"), 1);
  EXPECT_EQ(steps->listLoads, 1);
}

TEST_F(AssetDownloaderTest, PressingStartTwiceChangesSceneOnce) {
  Manifest({});
  AssetDownloader* d = Load();
  RunToEnd(d);
  d->OnPressStartButton();
  d->OnPressStartButton();
  // The second press adds no change, and a player past the tutorial starts no scenario.
  EXPECT_EQ(changer->changes, (std::vector<ChangerLog::Change>{{"SceneBaseCamp", 1.0F, false}}));
  EXPECT_EQ(help->closes, 1);
  EXPECT_EQ(steps->scenarios, 0);
}

TEST_F(AssetDownloaderTest, TheBackKeyEndsThePlayingMovie) {
  Manifest({"t1.bundle"});
  player->tutorialDone = false;
  AssetDownloader* d = Load();
  // Long enough not to run out during these steps, so the stop below can only come from the back
  // key.
  auto clip = std::make_unique<engine::VideoClip>("intro", 30.0);
  d->videoPlayer()->SetClip(clip.get());
  Step(3);
  engine::FindObjectOfType<BaseSystem::UI::ZoomInPanel>()->Close();
  Step(30);
  ASSERT_TRUE(d->videoPlayer()->IsPlaying());
  d->SetEscapeButton();
  EXPECT_FALSE(d->isVideoPlaying());
  EXPECT_FALSE(d->videoPlayer()->IsPlaying());
}

TEST_F(AssetDownloaderTest, TheBackKeyClosesAnOpenWindowFirst) {
  Manifest({});
  AssetDownloader* d = Load();
  Step(3);
  auto* window = OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>("OptionPanel", OutGameManager::dialogParent());
  window->Open();
  // Gives the opening animation time to end; the key press is tested against a fully opened
  // window.
  Step(30);
  ASSERT_TRUE(window->isOpened());
  d->SetEscapeButton();
  EXPECT_TRUE(window->isClose());
}

}  // namespace
}  // namespace OutGame::testing
