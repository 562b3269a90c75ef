// A new player over loopback, from the title's start to the tutorial's first story: the terms,
// the start dialog's new game and the graphics choice, then the download scene fetching the
// tutorial's set behind the intro movie, slowly while the movie is on and fast after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/ApplicationEnvironment.h"
#include "app/GameApp.h"
#include "app/ServiceSlot.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "flow/ReturnToTitleScript.h"
#include "flow/SceneChanger.h"
#include "flow/StartupInitializer.h"
#include "flow/StartupSteps.h"
#include "flow/TutorialManager.h"
#include "net/player/User.h"
#include "outgame/download/AssetDownloader.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/title/FirstStartDialogs.h"
#include "outgame/title/SceneTitle.h"
#include "tests/support/BootFixtureServers.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "tools/bundles/BundlePacker.h"
#include "ui/OutOfWindow.h"

namespace {

namespace fs = std::filesystem;
using AssetBundles::AssetBundleManager;
using OutGame::AssetDownloader;

constexpr int kTutorialParts = 12;

std::string PartName(int i) { return "tutorial/part_" + std::to_string(i) + ".bundle"; }

// The boot fixture with, in place of its tutorial bundle, one whose enabled list names twelve
// small bundles only the tutorial needs.
fs::path FixtureWithTutorial(const fs::path& into) {
  const fs::path source = test_support::BootFixtureServers::DefaultFixture();
  fs::copy(source / "server", into / "server", fs::copy_options::recursive);
  fs::copy(source / "assets", into / "assets", fs::copy_options::recursive);
  const fs::path bundles = into / "assets" / "Android";
  fs::remove(bundles / "Android");
  std::vector<tools::BundlePacker::BundleFile> all;
  for (const auto& entry : fs::recursive_directory_iterator(bundles))
    if (entry.is_regular_file()) all.push_back({fs::relative(entry.path(), bundles).generic_string(), entry.path(), {}});

  const std::string picture = test_support::ReadAll(source / "content" / "basecamp" / "backtexture" / "bg_tex_1.texture.json");
  nlohmann::json names = nlohmann::json::array();
  for (int i = 0; i < kTutorialParts; ++i) {
    const fs::path content = into / "content" / ("part_" + std::to_string(i));
    test_support::WriteText(content / ("part_" + std::to_string(i) + ".texture.json"), picture);
    const fs::path out = bundles / PartName(i);
    fs::create_directories(out.parent_path());
    test_support::PackBundle(content, out);
    all.push_back({PartName(i), out, {}});
    names.push_back(PartName(i));
  }
  const nlohmann::json list = {{"type", "app.TutorialAssetBundleList"}, {"fields", {{"assets", names}, {"enable", true}}}};
  test_support::WriteText(into / "content" / "tutorial" / "TutorialAssetBundleList.asset", list.dump(2));
  // In place of the boot fixture's own list.
  test_support::PackBundle(into / "content" / "tutorial", bundles / "tutorial.bundle");
  std::erase_if(all, [](const tools::BundlePacker::BundleFile& file) { return file.name == "tutorial.bundle"; });
  all.push_back({"tutorial.bundle", bundles / "tutorial.bundle", {}});

  std::string error;
  auto manifest = tools::BundlePacker::PackManifest(all, &error);
  if (!manifest || !tools::BundlePacker::WriteFile(bundles / "Android", *manifest))
    throw std::runtime_error("manifest: " + error);
  return into;
}

class NewPlayerEndToEndTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetPersistentDataPath(data_.Path().string());
    engine::Application::SetIsPlaying(true);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    app::ApplicationEnvironment environment = *app::ApplicationEnvironment::Instance();
    environment.GameServer->ApiUrl = servers_.GameServerUrl();
    app::ApplicationEnvironment::SetInstance(std::move(environment));
    app::StartupSteps::Install();
  }

  // Frames with real time between them for the network, until `done` (or fifteen seconds);
  // `each` sees every frame.
  bool Pump(const std::function<bool()>& done, const std::function<void()>& each = {}) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      if (each) each();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  template <class T>
  static T* Opened() {
    T* found = engine::FindObjectOfType<T>();
    return found && found->isOpened() ? found : nullptr;
  }
  std::size_t PartRequests() const {
    std::size_t n = 0;
    for (int i = 0; i < kTutorialParts; ++i) n += servers_.Assets().RequestCount(servers_.BundlePath(PartName(i)));
    return n;
  }
  static bool ProgressShown(const AssetDownloader* downloader) {
    return downloader->progressBar()->GetSceneObject()->ActiveSelf();
  }

  test_support::TempFolder fixture_;
  test_support::TempFolder data_;
  mutable test_support::BootFixtureServers servers_{FixtureWithTutorial(fixture_.Path())};
};

TEST_F(NewPlayerEndToEndTest, TheTitlesNewGameDownloadsTheTutorialSetBehindTheMovieThreeAtATimeThenTenAndStartsTheTutorial) {
  // Slow enough that the limit shows in what is in flight.
  for (int i = 0; i < kTutorialParts; ++i)
    servers_.Assets().Delay(servers_.BundlePath(PartName(i)), std::chrono::milliseconds(1000));
  OutGame::SceneTitle::SetIsAlertScreenDisplayed(true);
  app::StartupInitializer::Startup();
  engine::SceneManager::LoadScene(app::ReturnToTitleScript::TITLE_SCENE_NAME);
  ASSERT_TRUE(Pump([] { return OutGame::SceneTitle::IsExist() && OutGame::SceneTitle::Instance()->isTitleReady(); }));
  ASSERT_FALSE(Ostrel::Network::User::hasAccount());

  // The first-start dialogs: terms agreed, a new game, high quality.
  OutGame::SceneTitle::Instance()->OnClickStart();
  ASSERT_TRUE(Pump([] { return Opened<OutGame::ToSDialogue>() != nullptr; }));
  Opened<OutGame::ToSDialogue>()->OnClickAgree();
  ASSERT_TRUE(Pump([] { return Opened<OutGame::StartDialogue>() != nullptr; }));
  EXPECT_TRUE(data::record::RecordBanker::Instance()->userRecord()->isAgreedToS());
  Opened<OutGame::StartDialogue>()->OnClickNewGame();
  ASSERT_TRUE(Pump([] { return Opened<OutGame::StartGraphicDialog>() != nullptr; }));
  Opened<OutGame::StartGraphicDialog>()->OnClickButton(static_cast<std::int32_t>(OutGame::StartGraphicDialog::Graphic::HIGH));

  AssetDownloader* downloader = nullptr;
  ASSERT_TRUE(Pump([&] { return (downloader = engine::FindObjectOfType<AssetDownloader>()) != nullptr; }));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), AssetDownloader::SCENE_NAME);
  engine::Ref<AssetDownloader> scene(downloader);
  // The intro movie, long enough to be stopped by a tap.
  auto clip = std::make_unique<engine::VideoClip>("intro", 600.0);
  downloader->videoPlayer()->SetClip(clip.get());
  ASSERT_TRUE(Pump([&] { return scene->isVideoPlaying(); })) << "the movie notice opens for the missing tutorial set";

  // Behind the still open notice: the bulk download of the tutorial set, three at a time.
  int mostInFlight = 0;
  auto watch = [&] {
    mostInFlight = std::max(mostInFlight, AssetBundleManager::DownloadingBundlesCount());
    if (scene) EXPECT_FALSE(ProgressShown(scene.Get())) << "no progress display while the movie is on";
  };
  ASSERT_TRUE(Pump([&] { return PartRequests() >= 1; }));
  ASSERT_TRUE(Pump([&] { return PartRequests() >= 3; }, watch));
  ASSERT_TRUE(Pump([&] { return PartRequests() >= 4; }, watch)) << "a fourth starts once one of three is done";
  EXPECT_EQ(AssetBundleManager::MaxConcurrency(), AssetDownloader::MOVIE_CONCURRENCY);
  EXPECT_LE(mostInFlight, 3);
  EXPECT_FALSE(OutGame::LoadingObjectPool::Instance()->IsShow()) << "no loading overlay over the movie";

  // The notice closes (the back key), the movie plays, still three at a time.
  BaseSystem::UI::OutOfWindow::Instance()->Close();
  ASSERT_TRUE(Pump([&] { return downloader->videoPlayer()->IsPlaying(); }, watch));
  EXPECT_TRUE(scene->isVideoPlaying());
  EXPECT_EQ(AssetBundleManager::MaxConcurrency(), AssetDownloader::MOVIE_CONCURRENCY);
  EXPECT_LE(mostInFlight, 3);
  ASSERT_LT(PartRequests(), static_cast<std::size_t>(kTutorialParts) - 3) << "enough left to show the raised limit";

  // A tap ends the movie: the limit goes to ten and the rest start together, under the loading
  // overlay, with the progress display polled.
  scene->OnClickMovieScreen();
  EXPECT_FALSE(scene->isVideoPlaying());
  EXPECT_TRUE(OutGame::LoadingObjectPool::Instance()->IsShow());
  mostInFlight = 0;
  bool progressShown = false;
  std::vector<std::string> counters;
  ASSERT_TRUE(Pump([&] { return scene->isFinished(); }, [&] {
    mostInFlight = std::max(mostInFlight, AssetBundleManager::DownloadingBundlesCount());
    if (!scene || !ProgressShown(scene.Get())) return;
    progressShown = true;
    if (counters.empty() || counters.back() != scene->numText()->GetText()) counters.push_back(scene->numText()->GetText());
  }));
  EXPECT_TRUE(progressShown);
  ASSERT_FALSE(counters.empty());
  // The parts and the 17 bundles of the battle's share of the set that the fixture serves.
  EXPECT_NE(counters.front(), "29 / 29") << "the counter moves while the rest download";
  EXPECT_EQ(scene->numText()->GetText(), "29 / 29");
  EXPECT_EQ(scene->percentText()->GetText(), "100.00%");
  EXPECT_FALSE(ProgressShown(scene.Get()));
  EXPECT_FALSE(OutGame::LoadingObjectPool::Instance()->IsShow());
  EXPECT_EQ(AssetBundleManager::MaxConcurrency(), AssetDownloader::NORMAL_CONCURRENCY);
  EXPECT_GT(mostInFlight, 3);
  EXPECT_EQ(PartRequests(), static_cast<std::size_t>(kTutorialParts)) << "each part once";
  for (int i = 0; i < kTutorialParts; ++i) EXPECT_TRUE(AssetBundleManager::IsCachedAssetBundle(PartName(i)));
  EXPECT_FALSE(AssetBundleManager::IsCachedAssetBundle("basecamp/backtexture.bundle"))
      << "what the tutorial does not need waits for later";

  // The start button begins the tutorial.
  scene->OnPressStartButton();
  ASSERT_TRUE(app::TutorialManager::IsExist());
  // The fixture has no story for it, so the first story ends at once and the first battle follows.
  using State = app::TutorialManager::TutorialState;
  const State state = app::TutorialManager::Instance()->State();
  EXPECT_TRUE(state == State::Scenario1 || state == State::InGame1) << static_cast<int>(state);
}

}  // namespace
