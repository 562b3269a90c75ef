// The whole start-up against the fixture's game server and asset server over loopback: a cold
// boot without an account, a boot with the fixture's account in the records, a warm boot from
// the cache, the return to the title, and a bundle the asset server drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "app/ApplicationEnvironment.h"
#include "app/LocalAdvertisingIdentifier.h"
#include "app/EscapeButtonObserver.h"
#include "app/ICommonStatusBar.h"
#include "app/ISignedInPlayer.h"
#include "flow/GameManager.h"
#include "app/IHelpDialogManager.h"
#include "app/InputController.h"
#include "app/TimeManager.h"
#include "flow/ReturnToTitleScript.h"
#include "flow/SceneChanger.h"
#include "flow/TutorialManager.h"
#include "app/sound/AudioManager.h"
#include "app/sound/SoundUtility.h"
#include "net/lists/APIResponseCache.h"
#include "app/ServiceSlot.h"
#include "flow/StartupInitializer.h"
#include "flow/StartupSteps.h"
#include "app/text/GameTextManager.h"
#include "app/text/TextServices.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterData.h"
#include "data/master/MasterDataLoader.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "net/player/User.h"
#include "outgame/basecamp/NormalLoginBonusDialog.h"
#include "outgame/basecamp/SceneBaseCamp.h"
#include "outgame/lobby/MainInfoDialog.h"
#include "outgame/download/AssetDownloader.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/OutGameTemplateList.h"
#include "tests/support/BootFixtureServers.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "net/services/NetServices.h"
#include "outgame/title/SceneTitle.h"
#include "outgame/lobby/CommonWebView.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/TransferCommand.h"
#include "net/apicore/Api.h"
#include "platform/devices/WebView.h"
#include "ui/CommonDialogue.h"
#include "ui/FadeManager.h"
#include "ui/QoUICommonResources.h"
#include "ui/resources/HttpCacheResources.h"
#include "ui/input/ExtendedInputModule.h"

namespace {

// The hub's pop-ups (the fixture login's bonus, the information) closed as a player would; true
// once the hub has started and the scene change is over.
bool HubStartedClosingItsPopups() {
  // A bonus dialog that is still opening is left for a later poll: it is pressed only once its tap
  // wait exists and is really waiting.
  for (auto* bonus : engine::FindObjectsOfType<OutGame::NormalLoginBonusDialog>())
    if (bonus->tapWait() && bonus->tapWait()->tapWait()) bonus->tapWait()->OnClickButton();
  for (auto* info : engine::FindObjectsOfType<OutGame::MainInfoDialog>())
    if (info->isOpened() && info->reply()) info->Close();
  // There may be no hub yet while its scene loads, so the null test lets this be polled from the
  // moment the scene change is asked for.
  OutGame::SceneBaseCamp* hub = OutGame::SceneBaseCamp::instance();
  return hub && hub->isStarted() && app::SceneChanger::isReady();
}

using app::GameApp;
using app::StartupInitializer;

// Runs the start-up routine against servers the fixture owns. SetUp prepares one process start
// through Start; the test then calls Boot and pumps frames until some condition holds. Calling
// Start and Boot again plays a further launch: the world is reset, but the data folder and the
// servers stay, so saved records and cached bundles carry over from one launch to the next.
class BootEndToEndTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Start();
  }

  // One start of the process: a fresh world over the same data folder and servers.
  void Start() {
    engine::World::Reset();
    engine::Application::SetPersistentDataPath(data_.Path().string());
    engine::Application::SetIsPlaying(true);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // Only the API address is replaced, so that the boot talks to the fixture's game server; the
    // other settings stay as the current instance has them.
    app::ApplicationEnvironment environment = *app::ApplicationEnvironment::Instance();
    environment.GameServer->ApiUrl = servers_.GameServerUrl();
    app::ApplicationEnvironment::SetInstance(std::move(environment));
    // Also kept in a member, so that a test can change its answers between Start and Boot.
    advertising_ = std::make_shared<app::LocalAdvertisingIdentifier>();
    app::ServiceSlot<app::IAdvertisingIdentifier>::Set(advertising_);
    steps_ = app::StartupSteps::Install();
    steps_->SetListener([this](const app::StartupSteps::Progress& p) { log_.push_back(p.step); });
    // The step log and both servers' request lists are emptied last, so the counts a test reads
    // afterwards cover this launch alone.
    log_.clear();
    servers_.Game().ClearRequests();
    servers_.Assets().ClearRequests();
  }

  // Only sets the start-up going. The run needs frames to advance, so the caller pumps before
  // checking its results.
  StartupInitializer* Boot() {
    StartupInitializer::Startup();
    return StartupInitializer::Instance();
  }

  // Frames with real time between them for the network, until `done` (or ten seconds).
  bool Pump(const std::function<bool()>& done) {
    // The steady clock keeps a change of the system time from shortening or stretching the limit.
    // The condition is tested before the deadline, so one that already holds returns true without
    // a single frame.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool PumpUntilReady() { return Pump([] { return GameApp::isReady(); }); }
  // Ready comes at the end of the resource wait; the run ends a frame later with the status bar.
  bool PumpUntilRunEnds() {
    return Pump([] { return GameApp::isReady() && StartupInitializer::Instance()->IsRunFinished(); });
  }

  // Call this after a boot, since the record banker is a component that the start-up makes. The
  // save goes to the data folder, which the next Start keeps, so the account takes effect in the
  // following launch.
  void StoreFixtureAccount() {
    auto* banker = data::record::RecordBanker::Instance();
    banker->userRecord()->SetUserAccount(servers_.AccountUserId(), servers_.AccountSecret());
    banker->Save(banker->userRecord());
  }

  // Matches any part of the path, so "versions/info" counts both the .mpac and the .json form of
  // the call. A leading slash in the argument narrows the match to a whole path segment.
  std::size_t GameRequests(const std::string& call) const {
    std::size_t n = 0;
    for (const auto& r : servers_.Game().Requests()) n += r.path.find(call) != std::string::npos;
    return n;
  }
  // Counts the requests whose path begins with the bundle path of the prefix: rfind from position
  // 0 can match only at the start. The bundle named after the platform is left out, so the totals
  // speak of content bundles. A bundle that is asked for twice counts twice.
  std::size_t BundleRequests(const std::string& prefix = "") const {
    std::size_t n = 0;
    for (const auto& r : servers_.Assets().Requests())
      n += r.path != servers_.BundlePath("Android") && r.path.rfind(servers_.BundlePath(prefix), 0) == 0;
    return n;
  }
  // Searches the world anew at each call. A dialog may go away in later frames, so a pointer kept
  // across a pump needs an engine::Ref.
  static std::vector<Utility::CommonDialogue*> Dialogs() { return engine::FindObjectsOfType<Utility::CommonDialogue>(); }

  test_support::TempFolder data_;
  // Mutable so that the const counting helpers can reach the request lists through it.
  mutable test_support::BootFixtureServers servers_;
  std::shared_ptr<app::LocalAdvertisingIdentifier> advertising_;
  std::shared_ptr<app::StartupSteps> steps_;
  std::vector<std::string> log_;
};

// One bundle is expected for each master data group, so the download counts below follow the list
// when a group is added or removed.
constexpr std::size_t kMasterGroups = Master::MasterData::MasterDataList.size();

TEST_F(BootEndToEndTest, ColdBootWithoutAnAccountSkipsTheMasterDataAndBecomesReady) {
  // Set before the boot, because the drag threshold checked further down depends on the screen's
  // density: 480 dpi has to give 9.
  engine::Screen::SetDpi(480.0f);
  StartupInitializer* startup = Boot();
  ASSERT_TRUE(PumpUntilRunEnds());
  EXPECT_TRUE(startup->IsRunFinished());
  EXPECT_FALSE(GameApp::isErrorOccured);
  EXPECT_EQ(GameRequests("versions/info"), 1u);
  EXPECT_EQ(GameRequests("users/login"), 0u) << "without an account nothing signs in";
  EXPECT_EQ(BundleRequests("masterdata/"), 0u) << "a first start has no master data to load";
  EXPECT_FALSE(Master::MasterDataLoader::IsLoaded());
  // The bundle texts and the four icon sets came down once each.
  EXPECT_EQ(BundleRequests(), 6u);
  EXPECT_EQ(steps_->Downloads().done, 6);
  EXPECT_GT(steps_->Downloads().bytes, 0u);
  EXPECT_TRUE(app::GameTextManager::Instance()->IsTextExist("m_boot_ready")) << "the bundle labels were appended";
  for (const char* label : {"e_migration_overwrite", "e_migration_setting", "e_migration_setting_connect_error"})
    EXPECT_TRUE(app::GameTextManager::Instance()->IsTextExist(label)) << label;
  EXPECT_EQ(QoUI::QoUICommonResources::Instance()->iconCharacters.Length(), 3);
  EXPECT_EQ(OutGame::LoadingObjectPool::Instance()->showStatus(), OutGame::LoadingObjectPool::ShowStatus::NOT_SHOW);
  EXPECT_EQ(startup->GetSceneObject()->GetComponent<BaseSystem::CustomEvents::ExtendedInputModule>()->dragThreshold, 9.0f);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "bundle download"), 6) << "one progress report per bundle";
  // The bundle reports have been counted and are now taken out, with the order of the others kept.
  // The list below can then check the sequence of the remaining steps exactly, without fixing
  // where among them each download reported.
  log_.erase(std::remove(log_.begin(), log_.end(), "bundle download"), log_.end());
  EXPECT_EQ(log_, (std::vector<std::string>{"reset", "loading overlay", "system sound effects", "advertising identifier",
                                            "version check", "bundle manifest", "login (no account yet)", "resources",
                                            "status bar"}));
}

// Where a component of type T sits among the start-up object's components; -1 when absent.
template <class T>
int IndexOn(engine::SceneObject* object) {
  // The cast also accepts classes derived from T, so the result is the place of the first
  // component that is a T. Places follow the order in which GetComponents lists the components.
  int i = 0;
  for (engine::Component* c : object->GetComponents<engine::Component>()) {
    if (dynamic_cast<T*>(c)) return i;
    ++i;
  }
  return -1;
}

TEST_F(BootEndToEndTest, TheManagersAreMadeOnceInTheirOrderOnTheStartUpObject) {
  StartupInitializer* startup = Boot();
  ASSERT_TRUE(PumpUntilReady());
  engine::SceneObject* object = startup->GetSceneObject();
  // Written in the expected order, so each index has to be larger than the one before it. Gaps are
  // allowed: another component may sit between two of these without failing the test.
  const std::vector<int> order = {
      IndexOn<BaseSystem::CustomEvents::ExtendedInputModule>(object), IndexOn<data::record::RecordBanker>(object),
      IndexOn<BaseSystem::Audio::AudioManager>(object),               IndexOn<app::EscapeButtonObserver>(object),
      IndexOn<app::SceneChanger>(object),                             IndexOn<app::GameTextManager>(object),
      IndexOn<app::TutorialManager>(object),                          IndexOn<OutGame::LoadingObjectPool>(object),
      IndexOn<Ostrel::Network::Lists::APIResponseCache>(object)};
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    // Absence is tested on its own, because a missing first component gives -1, which would pass
    // the comparison with the next entry.
    EXPECT_GE(order[i], 0);
    if (i > 0) EXPECT_LT(order[i - 1], order[i]);
  }
  // The audio manager keeps its players on a child of its own; then the two made here.
  std::vector<std::string> children;
  for (int i = 0; i < object->GetTransform()->ChildCount(); ++i)
    children.push_back(object->GetTransform()->GetChild(i)->GetSceneObject()->Name());
  EXPECT_EQ(children, (std::vector<std::string>{"AudioPlayers", "GameManager", "OutGameManager"}));
  // The indices 1 and 2 used from here on rest on the child list just compared; child 0 holds the
  // audio players.
  engine::SceneObject* gameManager = object->GetTransform()->GetChild(1)->GetSceneObject();
  EXPECT_NE(gameManager->GetComponent<app::GameManager>(), nullptr) << "cloned from the start-up templates";
  EXPECT_NE(gameManager->GetComponent<BaseSystem::UI::FadeManager>(), nullptr);
  engine::SceneObject* lobby = object->GetTransform()->GetChild(2)->GetSceneObject();
  // Must stop the test when it fails, since the next check reads child 0.
  ASSERT_GT(lobby->GetTransform()->ChildCount(), 0);
  EXPECT_NE(lobby->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<OutGame::OutGameTemplateList>(), nullptr);
  const std::vector<int> lobbyOrder = {IndexOn<OutGame::OutGameManager>(lobby), IndexOn<QoUI::HttpCacheResources>(lobby),
                                       IndexOn<BaseSystem::UI::QoUICommonResources>(lobby)};
  for (size_t i = 0; i < lobbyOrder.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(lobbyOrder[i], 0);
    if (i > 0) EXPECT_LT(lobbyOrder[i - 1], lobbyOrder[i]);
  }

  // A return to the title makes none of them again; only the response cache is replaced.
  Ostrel::Network::Lists::APIResponseCache* firstCache = object->GetComponent<Ostrel::Network::Lists::APIResponseCache>();
  // A Ref turns false once its object is destroyed, while the raw pointer would keep its old
  // value. That is how the test can tell below that the first cache is gone and not merely joined
  // by a second one.
  engine::Ref<Ostrel::Network::Lists::APIResponseCache> first(firstCache);
  app::ReturnToTitleScript::ReturnToTitle();
  // The run count is part of the condition because the first run has already made the game ready,
  // and that flag alone could end the wait too early.
  ASSERT_TRUE(Pump([&] { return startup->RunCount() == 2 && GameApp::isReady(); }));
  EXPECT_EQ(object->GetComponents<data::record::RecordBanker>().size(), 1u);
  EXPECT_EQ(object->GetComponents<app::SceneChanger>().size(), 1u);
  EXPECT_EQ(object->GetComponents<app::TutorialManager>().size(), 1u);
  // An unchanged child count shows that the game manager and the lobby manager were not cloned a
  // second time.
  EXPECT_EQ(object->GetTransform()->ChildCount(), static_cast<int>(children.size()));
  EXPECT_FALSE(static_cast<bool>(first)) << "each successful version check makes a fresh response cache";
  EXPECT_EQ(object->GetComponents<Ostrel::Network::Lists::APIResponseCache>().size(), 1u);
}

// Reports an open dialog and counts how often it is asked to close, so that the restart test can
// require exactly one closing.
class RecordingHelp : public app::IHelpDialogManager {
 public:
  bool IsDialogOpened() const override { return true; }
  bool tips() const override { return false; }
  void CloseCurrentDialog() override { ++closed; }
  int closed = 0;
};

TEST_F(BootEndToEndTest, TheRestartResetsClockInputTextsAndHelpBeforeTheNewRun) {
  StartupInitializer* startup = Boot();
  ASSERT_TRUE(PumpUntilReady());
  ASSERT_TRUE(app::GameTextManager::Instance()->IsTextExist("m_boot_ready"));
  auto help = std::make_shared<RecordingHelp>();
  app::ServiceSlot<app::IHelpDialogManager>::Set(help);
  // Disabled twice, so a restart that undid just one of the calls would still leave the counter
  // away from 0.
  app::InputController::Disable();
  app::InputController::Disable();
  app::TimeManager::SetMode(app::TimeManager::Mode::Absolute);

  StartupInitializer::Restartup();
  // No frame is stepped between the restart and these checks: the resets have to be done by the
  // time Restartup returns, not at some later point of the new run.
  EXPECT_EQ(app::InputController::Counter(), 0);
  EXPECT_EQ(app::TimeManager::GetMode(), app::TimeManager::Mode::Local);
  EXPECT_EQ(help->closed, 1);
  EXPECT_FALSE(app::GameTextManager::Instance()->IsTextExist("m_boot_ready")) << "back to the built-in tables";
  // Readiness is withdrawn at once too, so the wait that follows can be ended only by the second
  // run.
  EXPECT_FALSE(GameApp::isReady());
  ASSERT_TRUE(PumpUntilReady());
  EXPECT_EQ(startup->RunCount(), 2);
  EXPECT_TRUE(app::GameTextManager::Instance()->IsTextExist("m_boot_ready")) << "the new run loads the bundle texts again";
}

// Keeps the calls in the order they arrive, so a test sees a missing, repeated or swapped call and
// not just a wrong number of them.
class RecordingStatusBar : public app::ICommonStatusBar {
 public:
  void Create() override { calls.push_back("create"); }
  void SetPlayerFace() override { calls.push_back("face"); }
  std::vector<std::string> calls;
};

TEST_F(BootEndToEndTest, EachRunEndsByMakingTheLobbyStatusBarAndShowingThePlayerFace) {
  auto bar = std::make_shared<RecordingStatusBar>();
  // Goes into its slot before the boot, because the run makes its calls on whatever bar it finds
  // there at its end.
  app::ServiceSlot<app::ICommonStatusBar>::Set(bar);
  StartupInitializer* startup = Boot();
  ASSERT_TRUE(PumpUntilRunEnds());
  EXPECT_EQ(bar->calls, (std::vector<std::string>{"create", "face"}));
  StartupInitializer::Restartup();
  ASSERT_TRUE(Pump([&] { return startup->RunCount() == 2 && GameApp::isReady() && startup->IsRunFinished(); }));
  // The list was not cleared between the runs, so it must hold one create and face pair for each
  // of the two.
  EXPECT_EQ(bar->calls, (std::vector<std::string>{"create", "face", "create", "face"}));
}

TEST_F(BootEndToEndTest, TheBundleAssetsLoadOncePerRun) {
  StartupInitializer* startup = Boot();
  ASSERT_TRUE(PumpUntilReady());
  ASSERT_TRUE(startup->AssetBundleLoaded());
  // The start-up has already loaded the assets, so this second routine finds nothing to do. No
  // Step follows, which means it has to finish inside StartRoutine, before any wait of its own.
  engine::RoutineHandle again = startup->StartRoutine(startup->LoadAssetBundlesAssets());
  EXPECT_FALSE(again.IsRunning()) << "a second call in the same run ends at once";
}

TEST_F(BootEndToEndTest, ATextBundleWithoutItsAssetStillAnswers) {
  Boot();
  ASSERT_TRUE(PumpUntilReady());
  app::ITextBundleLoader* loader = app::TextServices::BundleLoader();
  ASSERT_NE(loader, nullptr);
  struct Case {
    const char* bundle;
    const char* asset;
  };
  // Covers the two ways a text can be missing: the bundle is there but lacks the asset, or the
  // bundle itself does not exist. In both the callback has to come, with a null asset.
  for (const Case& c : {Case{"gametext/labels", "no_such_asset"}, Case{"gametext/no_such_bundle", "labels"}}) {
    SCOPED_TRACE(c.bundle);
    // Kept apart from the delivered asset, since null is the expected result and cannot show by
    // itself whether the callback ran.
    bool answered = false;
    engine::TextAsset* delivered = nullptr;
    loader->LoadTextAsset(c.bundle, c.asset, [&](engine::TextAsset* asset) {
      answered = true;
      delivered = asset;
    });
    ASSERT_TRUE(Pump([&] { return answered; })) << "the text step would wait for ever";
    EXPECT_EQ(delivered, nullptr);
    // The unload pairs with the load even though nothing was delivered.
    loader->UnloadAssetBundle(c.bundle, true);
  }
}

TEST_F(BootEndToEndTest, AFailedVersionCheckEndsTheRunAndTheTitleStillRestarts) {
  // A reply naming a server the build does not trust: the check fails without a dialog.
  nlohmann::ordered_json refused = {{"error_code", 0},
                                    {"message",
                                     {{"error_message", ""},
                                      {"status_code", 0},
                                      {"target_version", {{"api_url", "http://elsewhere.invalid"}, {"asset_ver", "1"}}}}}};
  // The refusal is scripted for both forms of the call, so the test does not depend on which
  // encoding the client uses.
  servers_.Game().Script("/game_server/api/versions/info.mpac", test_support::ScriptedReply::MsgPack(refused));
  servers_.Game().Script("/game_server/api/versions/info.json", test_support::ScriptedReply::Json(refused));
  StartupInitializer* startup = Boot();
  // Waits for the run to finish and not for readiness, since a finished run does not mean a ready
  // game: here the run is over while the ready flag stays false.
  ASSERT_TRUE(Pump([&] { return startup->IsRunFinished(); }));
  EXPECT_FALSE(GameApp::isReady());
  EXPECT_FALSE(GameApp::isErrorOccured);
  EXPECT_EQ(OutGame::LoadingObjectPool::Instance()->showStatus(), OutGame::LoadingObjectPool::ShowStatus::NOT_SHOW);
  // The version check comes before any content is fetched, so a refused check leaves the asset
  // server without a single bundle request.
  EXPECT_EQ(BundleRequests(), 0u);

  // Whatever the framework's own dialog does, the return to the title must not wait for ever.
  app::ReturnToTitleScript::ReturnToTitle();
  ASSERT_TRUE(Pump([&] { return startup->RunCount() == 2; }));
  // The scripted refusal no longer applies by now, so the second run's version check gets the
  // fixture's ordinary answer and the game becomes ready.
  ASSERT_TRUE(PumpUntilReady());
}

// Three launches share one data folder. The first has no account and fills the cache with texts
// and icons. The second signs in and fetches one bundle for each master data group. The third
// signs in again and finds all of it in the cache.
TEST_F(BootEndToEndTest, AccountBootSignsInDownloadsTheMasterDataAndAWarmBootDownloadsNothing) {
  Boot();
  ASSERT_TRUE(PumpUntilReady());
  StoreFixtureAccount();

  Start();
  Boot();
  ASSERT_TRUE(PumpUntilReady());
  EXPECT_EQ(GameRequests("users/login"), 1u);
  EXPECT_EQ(GameRequests("actions/boot"), 1u);
  const auto login = servers_.Game().Requests();
  // Guards the check inside the loop, which would pass unnoticed if no request matched.
  bool sawLogin = false;
  for (const auto& r : login)
    if (r.path.find("users/login") != std::string::npos) {
      sawLogin = true;
      EXPECT_NE(r.body.find(servers_.AccountUserId()), std::string::npos);
    }
  EXPECT_TRUE(sawLogin);
  EXPECT_EQ(BundleRequests("masterdata/"), kMasterGroups);
  EXPECT_EQ(BundleRequests(), kMasterGroups) << "the texts and icons were cached by the first start";
  EXPECT_TRUE(Master::MasterDataLoader::IsLoaded());
  ASSERT_NE(Master::MasterData::Person(), nullptr);
  EXPECT_EQ(StartupInitializer::advertisingID, "") << "tracking is off: the login carries an empty ad_id";
  EXPECT_NE(std::find(log_.begin(), log_.end(), "login"), log_.end());

  Start();
  Boot();
  ASSERT_TRUE(PumpUntilReady());
  EXPECT_EQ(BundleRequests(), 0u) << "everything is in the cache";
  // Looks at the client's side as well: besides the server seeing no bundle request, no download
  // was even begun.
  EXPECT_EQ(steps_->Downloads().started, 0);
  // Cached bundles do not spare the sign-in; each launch with an account still logs in once.
  EXPECT_EQ(GameRequests("users/login"), 1u);
  EXPECT_TRUE(Master::MasterDataLoader::IsLoaded());
}

TEST_F(BootEndToEndTest, TheHubsShopAndBadgeListCallsAnswerFromTheFixture) {
  Boot();
  ASSERT_TRUE(PumpUntilReady());
  StoreFixtureAccount();
  Start();
  Boot();
  ASSERT_TRUE(PumpUntilRunEnds());
  // Drops the requests of the boot, so that the counts below begin just before the change to the
  // hub.
  servers_.Game().ClearRequests();

  app::SceneChanger::Next(OutGame::SceneBaseCamp::SCENE_NAME, 1.0f, false);
  // Polling this condition is also what closes the pop-ups, on each frame for as long as the wait
  // lasts.
  ASSERT_TRUE(Pump(HubStartedClosingItsPopups));
  // A refresh leaves the queue only when its call succeeded.
  using Ostrel::Network::Lists::ApiKind;
  // An emptied queue shows that the replies were accepted. The request counts below could not show
  // that, since a call can reach the server and still fail.
  ASSERT_TRUE(Pump([] {
    return !Ostrel::Network::Lists::APIResponseCache::Instance()->isRequestQueued(
        {ApiKind::CoinShopList, ApiKind::ExchangeShopList, ApiKind::BadgeList});
  }));
  EXPECT_TRUE(Dialogs().empty()) << "no error box";
  // The sign-in's own queue may still be asking for the coin shops when the hub refreshes them.
  EXPECT_GE(GameRequests("/coin_shops/list"), 1u);
  // The "/api/" part matters: "shops/list" alone would also match the coin shop and exchange shop
  // calls, whose paths end the same way.
  EXPECT_GE(GameRequests("/api/shops/list"), 1u) << "the coin shops ask for the paid-currency shop too";
  EXPECT_EQ(GameRequests("/exchange_shops/list"), 1u);
  EXPECT_EQ(GameRequests("/users/badge_list"), 1u);
}

TEST_F(BootEndToEndTest, TheListsTheSignInQueuesAnswerFromTheFixture) {
  Boot();
  ASSERT_TRUE(PumpUntilReady());
  StoreFixtureAccount();
  Start();
  Boot();
  ASSERT_TRUE(PumpUntilRunEnds());

  app::SceneChanger::Next(OutGame::SceneBaseCamp::SCENE_NAME, 1.0f, false);
  ASSERT_TRUE(Pump(HubStartedClosingItsPopups));
  // A refresh leaves the queue only when its call succeeded.
  using Ostrel::Network::Lists::ApiKind;
  ASSERT_TRUE(Pump([] {
    return !Ostrel::Network::Lists::APIResponseCache::Instance()->isRequestQueued(
        {ApiKind::StoryMissionList, ApiKind::OrderList, ApiKind::FriendList});
  }));
  EXPECT_TRUE(Dialogs().empty()) << "no error box";
  // Counted from Start and not from the opening of the hub, because the sign-in queues these lists
  // and may have sent some of them before the scene changed. Only a lower bound is asked for, so a
  // further refresh does no harm.
  EXPECT_GE(GameRequests("/stories/list"), 1u);
  EXPECT_GE(GameRequests("/orders/list"), 1u);
  EXPECT_GE(GameRequests("/friends/list"), 1u);
}

TEST_F(BootEndToEndTest, TheTitlesTransferSettingsButtonPostsForTheSettingsPageAndShowsItInline) {
  Boot();
  ASSERT_TRUE(PumpUntilReady());
  StoreFixtureAccount();
  Start();
  OutGame::SceneTitle::SetIsAlertScreenDisplayed(true);
  Boot();
  // The title is loaded without waiting for the boot to report ready; the wait below is for the
  // title's own readiness instead.
  engine::SceneManager::LoadScene(app::ReturnToTitleScript::TITLE_SCENE_NAME);
  ASSERT_TRUE(Pump([] { return OutGame::SceneTitle::IsExist() && OutGame::SceneTitle::Instance()->isTitleReady(); }));
  // The lists the sign-in queued run first (each call shows the network overlay while it runs).
  ASSERT_TRUE(Pump([] {
    auto* lists = Ostrel::Network::Lists::APIResponseCache::Instance();
    return !lists->NowRefreshing() && !OutGame::LoadingObjectPool::Instance()->IsShow();
  }));
  OutGame::SceneTitle* title = OutGame::SceneTitle::Instance();
  // Emptied only after the queued lists are done, so what is recorded from here on follows the
  // press of the button.
  servers_.Game().ClearRequests();

  title->OnClickMigrationButton();
  OutGame::CommonWebViewPanel* panel = nullptr;
  // The condition stores what it finds, so the panel that ends the wait is the one examined below.
  ASSERT_TRUE(Pump([&] { return (panel = engine::FindObjectOfType<OutGame::CommonWebViewPanel>()) != nullptr; }));
  ASSERT_EQ(GameRequests("/html/transfers/"), 1u);
  // Without this, an empty set of common headers would let the header loop below pass without
  // comparing anything.
  ASSERT_FALSE(ApiCore::Api<>::CommonHeaders().Entries().empty());
  for (const auto& request : servers_.Game().Requests()) {
    if (request.path.find("/html/transfers/") == std::string::npos) continue;
    EXPECT_EQ(request.path, "/game_server/html/transfers/save");
    EXPECT_EQ(request.method, "POST");
    EXPECT_TRUE(request.body.empty());
    // The page request has to carry the same headers as an API call: each common header is looked
    // up by name in the recorded request and its value compared.
    for (const auto& [name, value] : ApiCore::Api<>::CommonHeaders().Entries())
      EXPECT_EQ(request.Header(name), value) << name;
  }
  // The expected page is read from the fixture folder and not repeated here, so editing the page
  // needs no change to this test.
  const std::string page = test_support::ReadAll(test_support::BootFixtureServers::DefaultFixture() / "server" /
                                                 "game_server" / "html" / "transfers" / "save.html");
  ASSERT_NE(panel->WebView(), nullptr);
  ASSERT_NE(panel->WebView()->detailView(), nullptr);
  EXPECT_EQ(panel->WebView()->detailView()->Html(), page) << "shown inline as served";
  EXPECT_EQ(panel->title()->GetText(), app::GameTextManager::Instance()->GetText("e_migration_setting"));
  EXPECT_EQ(title->migrationWebView(), nullptr) << "only the transfer page is the title's";
  EXPECT_FALSE(OutGame::TransferCommand::onExecute()) << "the settings page takes no transfer code";
  EXPECT_FALSE(OutGame::LoadingObjectPool::Instance()->IsShow());
}

// The request's "message" fields, sent as JSON or MessagePack.
nlohmann::json MessageOf(const std::string& body) {
  // Neither parser throws here. A body that is not JSON text gives a discarded value, which is no
  // object, and is then tried as MessagePack, where trailing bytes count as a failure. When no
  // object or no "message" field comes out, the result is a null value, on which contains() simply
  // answers false.
  nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (!parsed.is_object()) parsed = nlohmann::json::from_msgpack(body, true, false);
  return parsed.is_object() && parsed.contains("message") ? parsed["message"] : nlohmann::json();
}

TEST_F(BootEndToEndTest, TheLoginCarriesTheAdvertisingIdentifierOnlyWhenTrackingIsEnabled) {
  Boot();
  ASSERT_TRUE(PumpUntilReady());
  StoreFixtureAccount();
  struct Case {
    bool tracking;
    const char* sent;
  };
  // The identifier is the same in both cases and only the tracking switch differs, so a difference
  // in the login can come from nothing but the switch.
  for (const Case& c : {Case{false, ""}, Case{true, "ad-42"}}) {
    SCOPED_TRACE(c.tracking);
    Start();
    // Has to happen between the two calls: Start installs a new provider, and the boot then asks
    // it.
    advertising_->trackingEnabled = c.tracking;
    advertising_->id = "ad-42";
    Boot();
    ASSERT_TRUE(PumpUntilReady());
    EXPECT_EQ(StartupInitializer::advertisingID, c.sent);
    nlohmann::json message;
    // If several logins matched, the last would be kept. Start has emptied the list, so a login
    // from the launch before cannot be picked up.
    for (const auto& r : servers_.Game().Requests())
      if (r.path.find("users/login") != std::string::npos) message = MessageOf(r.body);
    // Asserted before the field is read, because indexing a json object that is not const adds a
    // missing key with a null value.
    ASSERT_TRUE(message.contains("ad_id")) << "the login was sent with its ad_id field: " << message.dump();
    EXPECT_EQ(message["ad_id"], c.sent);
  }
}

TEST_F(BootEndToEndTest, ReturnToTheTitleTearsDownAndBootsAgain) {
  Boot();
  ASSERT_TRUE(PumpUntilReady());
  StoreFixtureAccount();
  Start();
  StartupInitializer* startup = Boot();
  ASSERT_TRUE(PumpUntilReady());
  ASSERT_TRUE(Master::MasterDataLoader::IsLoaded());
  // Cleared so that the single version check and single login expected below belong to the second
  // run.
  servers_.Game().ClearRequests();
  // Music has to be playing, otherwise the return to the title would have nothing to fade and the
  // check after it would prove nothing.
  Sound::SoundUtility::LoadBgmAsyncAndPlay(Sound::SoundUtility::_MAIN_THEME);
  Step();
  ASSERT_TRUE(Sound::SoundUtility::IsPlayingBgm());

  app::ReturnToTitleScript::ReturnToTitle();
  // Stops as soon as the second run has begun. Waiting for readiness here would be too late to see
  // the teardown, as the new run loads the master data again.
  ASSERT_TRUE(Pump([&] { return startup->RunCount() == 2; })) << "the teardown restarts the routine";
  EXPECT_FALSE(Sound::SoundUtility::IsPlayingBgm()) << "the music faded out before the restart";
  EXPECT_FALSE(Master::MasterDataLoader::IsLoaded()) << "the teardown drops the master data";
  ASSERT_TRUE(PumpUntilReady());
  // The active scene gets a wait of its own, because the game can be ready before the title scene
  // has become the active one.
  ASSERT_TRUE(Pump([] {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->Name() == app::ReturnToTitleScript::TITLE_SCENE_NAME;
  }));
  EXPECT_EQ(GameRequests("versions/info"), 1u);
  EXPECT_EQ(GameRequests("users/login"), 1u);
  EXPECT_TRUE(Master::MasterDataLoader::IsLoaded()) << "the new run loads the master data again";
  EXPECT_TRUE(startup->AssetBundleLoaded());
}

TEST_F(BootEndToEndTest, TheLobbysReturnToTheTitleComesBackToTheRealTitleWithItsStartLive) {
  StartupInitializer* startup = Boot();
  ASSERT_TRUE(PumpUntilReady());
  ASSERT_NE(Ostrel::Network::Services::NetServices::LobbyManager(), nullptr);
  // Starts the return through the lobby's service, the way the lobby does. Three waits follow in
  // order: the second run has begun, the game is ready, and the title scene has finished its own
  // preparation.
  Ostrel::Network::Services::NetServices::LobbyManager()->ReturnToTitle();
  ASSERT_TRUE(Pump([&] { return startup->RunCount() == 2; }));
  ASSERT_TRUE(PumpUntilReady());
  ASSERT_TRUE(Pump([] { return OutGame::SceneTitle::IsExist() && OutGame::SceneTitle::Instance()->isTitleReady(); }));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), OutGame::SceneTitle::SCENE_NAME);
  EXPECT_TRUE(OutGame::SceneTitle::Instance()->startButton()->Interactable());
}

TEST_F(BootEndToEndTest, TheReturnToTheTitleWaitsForTheMusicToFadeButNeverLongerThanOneAndAHalfSeconds) {
  StartupInitializer* startup = Boot();
  struct Case {
    float timeScale;  // 0 holds the fade: the music would play on for ever
    double atLeast, atMost;
  };
  // Number of the run expected to be current. It grows by one with each return to the title, so a
  // pass begins only after the restart caused by the pass before it.
  int run = 1;
  // The teardown after the wait takes a few frames of its own before the restart.
  for (const Case& c : {Case{1.0f, 1.0, 1.25}, Case{0.0f, 1.5, 1.75}}) {
    SCOPED_TRACE(c.timeScale);
    ASSERT_TRUE(Pump([&] { return startup->RunCount() == run && GameApp::isReady(); }));
    Sound::SoundUtility::LoadBgmAsyncAndPlay(Sound::SoundUtility::_MAIN_THEME);
    Step();
    ASSERT_TRUE(Sound::SoundUtility::IsPlayingBgm());

    // Changed only once the music is known to play, so the scale acts on the fade and not on the
    // start of the music.
    engine::Time::SetTimeScale(c.timeScale);
    // Put straight onto a new object, so that the measured time begins with the script itself.
    engine::SceneObject::Create(app::ReturnToTitleScript::SCENE_NAME)->AddComponent<app::ReturnToTitleScript>();
    // Real time is measured because it keeps running while the time scale is 0; scaled time would
    // show no wait at all in the second case.
    const double from = engine::Time::RealtimeSinceStartup();
    ASSERT_TRUE(Pump([&] { return startup->RunCount() == run + 1; })) << "the teardown restarts the routine";
    const double waited = engine::Time::RealtimeSinceStartup() - from;
    EXPECT_GE(waited, c.atLeast);
    EXPECT_LE(waited, c.atMost);
    // Back to normal before the next pass, which has to boot and start its music at full speed.
    engine::Time::SetTimeScale(1.0f);
    ++run;
  }
}

TEST_F(BootEndToEndTest, ADroppedBundleShowsTheConnectionErrorWhoseOkRunsTheWholeStartUpAgain) {
  Boot();
  ASSERT_TRUE(PumpUntilReady());
  StoreFixtureAccount();
  Start();
  // The account stored above matters here: without one the start-up does not load the master data
  // and would never ask for this bundle. The drop is set up before the boot, so the first request
  // for the bundle already meets it.
  servers_.Assets().Drop(servers_.BundlePath("masterdata/mission.bundle"));
  StartupInitializer* startup = Boot();
  ASSERT_TRUE(Pump([] { return !Dialogs().empty(); }));
  EXPECT_FALSE(GameApp::isReady());
  EXPECT_TRUE(GameApp::isErrorOccured);
  // Must hold before the first element is taken, and also shows that one dropped bundle does not
  // raise several boxes.
  ASSERT_EQ(Dialogs().size(), 1u);
  Utility::CommonDialogue* dialog = Dialogs()[0];
  EXPECT_EQ(dialog->textMessage()->GetText(), app::GameTextManager::Instance()->GetText("e_boot_connection_error"));
  EXPECT_EQ(OutGame::LoadingObjectPool::Instance()->showStatus(), OutGame::LoadingObjectPool::ShowStatus::NOT_SHOW)
      << "the overlay is hidden behind the dialog";

  // Button 0 is the OK of this dialog. The new run happens in the same launch, with no Start in
  // between, so the request counts below add up over both runs.
  dialog->OnPress(0);
  ASSERT_TRUE(PumpUntilReady());
  EXPECT_EQ(startup->RunCount(), 2);
  EXPECT_EQ(GameRequests("versions/info"), 2u) << "OK reruns the version check first";
  // One dropped request and one that was answered: the failing run did not ask again by itself
  // before it showed the dialog.
  EXPECT_EQ(servers_.Assets().RequestCount(servers_.BundlePath("masterdata/mission.bundle")), 2u);
  EXPECT_TRUE(Master::MasterDataLoader::IsLoaded());
}

// Reports the tutorial as done, the state in which the download scene is expected to lead on to
// the hub.
struct PastTutorial : app::ISignedInPlayer {
  bool isTutorialDone() const override { return true; }
};

TEST_F(BootEndToEndTest, TheDownloadSceneRetriesAFailingBundleAfterEachMessageThenOpensTheHub) {
  // A first start leaves the master data to the download scene.
  Boot();
  ASSERT_TRUE(PumpUntilRunEnds());
  app::ServiceSlot<app::ISignedInPlayer>::Set(std::make_shared<PastTutorial>());
  const std::string failing = servers_.BundlePath("masterdata/mission.bundle");
  // Each call sets up one failing reply, so the first two requests for the bundle get a 500 and
  // the third succeeds. That makes two messages and three requests in all.
  servers_.Assets().FailWith(failing, 500);
  servers_.Assets().FailWith(failing, 500);
  // Empties only the list of recorded requests; the two failures set up above stay in force, as
  // the messages below show.
  servers_.Assets().ClearRequests();

  app::SceneChanger::Next(OutGame::AssetDownloader::SCENE_NAME, 1.0f, false);
  // Each message is a box of its own; an answered one may still be closing.
  std::vector<engine::Ref<Utility::CommonDialogue>> answered;
  // Gives the first open box that has not been answered yet, or null, so that the closing first
  // message is not taken for the second.
  auto fresh = [&]() -> Utility::CommonDialogue* {
    for (Utility::CommonDialogue* d : Dialogs())
      if (std::none_of(answered.begin(), answered.end(), [d](const auto& a) { return a.Get() == d; })) return d;
    return nullptr;
  };
  // One pass for each failure set up above: wait for the message, check its text, then press the
  // button that retries.
  for (int message = 0; message < 2; ++message) {
    SCOPED_TRACE(message);
    ASSERT_TRUE(Pump([&] { return fresh() != nullptr; }));
    Utility::CommonDialogue* dialog = fresh();
    EXPECT_EQ(dialog->textMessage()->GetText(),
              app::GameTextManager::Instance()->GetText(OutGame::AssetDownloader::TEXT_RETRY));
    answered.emplace_back(dialog);
    dialog->OnPress(0);
  }
  OutGame::AssetDownloader* downloader = nullptr;
  ASSERT_TRUE(Pump([&] {
    // Looked up again on each poll, since the scene with the downloader may not be there yet; the
    // pointer is used only after the wait has succeeded.
    downloader = engine::FindObjectOfType<OutGame::AssetDownloader>();
    return downloader && downloader->isFinished();
  }));
  EXPECT_EQ(servers_.Assets().RequestCount(failing), 3u);
  // A bundle that has arrived is not fetched again: only the failing one is repeated, while this
  // one stays at a single request.
  EXPECT_EQ(servers_.Assets().RequestCount(servers_.BundlePath("masterdata/person.bundle")), 1u);
  EXPECT_TRUE(Master::MasterDataLoader::IsLoaded());
  EXPECT_TRUE(AssetBundles::AssetBundleManager::GetUncachedAssetBundleNames().empty());

  // Being finished means only that the downloads are over; the press of the start button is what
  // moves on to the hub.
  downloader->OnPressStartButton();
  ASSERT_TRUE(Pump(HubStartedClosingItsPopups));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), OutGame::SceneBaseCamp::SCENE_NAME);
}

}  // namespace
