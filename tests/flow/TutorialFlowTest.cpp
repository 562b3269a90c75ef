// The tutorial's steps against the fixture game server, its bundle list, its marker and its
// screen filter.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/ApplicationEnvironment.h"
#include "app/ISceneScenario.h"
#include "app/ITutorialSecondBattle.h"
#include "flow/SceneChanger.h"
#include "app/ServiceSlot.h"
#include "flow/TutorialAssetBundleList.h"
#include "flow/TutorialManager.h"
#include "ui/TutorialUIMarker.h"
#include "flow/UIFilter.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/UserLogin.h"
#include "net/models/EntityLoginBonus.h"
#include "net/models/EntityUserPrivate.h"
#include "net/player/User.h"
#include "tests/support/BootFixtureServers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeBundleDownloader.h"

namespace {

using app::TutorialManager;
using State = app::TutorialManager::TutorialState;

// Records every story asked for; the test ends it.
class RecordingScenario : public app::ISceneScenario {
 public:
  struct Played {
    CallScene scene;
    int32_t option;
    bool skip;
  };
  void PlayScenarioIfExist(CallScene scene, int32_t option, engine::LoadSceneMode, bool skip,
                           std::function<void(bool)> end) override {
    played.push_back({scene, option, skip});
    // The story does not end by itself. Holding the callback lets a test look at the state during
    // the story before End moves the tutorial on.
    pendingEnd = std::move(end);
  }
  void End() {
    // Taken out and cleared before it is called, because ending one story may start the next,
    // which stores a new callback. Clearing afterwards would erase that one.
    auto end = std::move(pendingEnd);
    pendingEnd = nullptr;
    ASSERT_TRUE(end);
    end(true);
  }
  std::vector<Played> played;
  std::function<void(bool)> pendingEnd;
};

// An empty behaviour whose one use here is to own the login routine, since StartRoutine needs a
// component to run on.
class Host : public engine::Behaviour {};

class TutorialFlowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetIsPlaying(true);
    // The server address is set in the environment and passed to ApiUtility before any component
    // exists, so no request can go out to another address.
    app::ApplicationEnvironment environment = *app::ApplicationEnvironment::Instance();
    environment.GameServer->ApiUrl = servers_.GameServerUrl();
    app::ApplicationEnvironment::SetInstance(std::move(environment));
    Ostrel::Network::ApiUtility::Setup(servers_.GameServerUrl(), "1");
    Ostrel::Network::User::Install();
    startup_ = engine::SceneObject::Create("GameApp");
    banker_ = startup_->AddComponent<data::record::RecordBanker>();
    scenario_ = std::make_shared<RecordingScenario>();
    // The recording scenario is placed in its slot before the manager is added, so the manager
    // finds it from the start.
    app::ServiceSlot<app::ISceneScenario>::Set(scenario_);
    manager_ = startup_->AddComponent<TutorialManager>();
  }

  // Steps frames until the condition holds or ten seconds of real time have passed. The sleep
  // leaves time for the server's replies. A false return means a timeout, so callers wrap it in
  // ASSERT_TRUE where the rest depends on it.
  bool Pump(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  std::size_t Calls(const std::string& path) const {
    std::size_t n = 0;
    // Matches by substring, so a path counts whatever its prefix or ending. The comparison adds 1
    // or 0 to the count.
    for (const auto& r : servers_.Game().Requests()) n += r.path.find(path) != std::string::npos;
    return n;
  }
  void StoreAccount() { banker_->userRecord()->SetUserAccount(servers_.AccountUserId(), servers_.AccountSecret()); }
  // Signs the stored account in through the login routine; callers stop on a fatal failure.
  void SignIn() {
    StoreAccount();
    auto* host = engine::SceneObject::Create("Host")->AddComponent<Host>();
    // An empty optional means the login is still running, and true or false is its result. It is
    // shared with the callback, so a reply that arrives after a timeout still writes to live
    // memory.
    auto signedIn = std::make_shared<std::optional<bool>>();
    host->StartRoutine(Ostrel::Network::UserLogin::Login(host, [signedIn](bool ok) { *signedIn = ok; }));
    // ASSERT returns from this helper alone, not from the test. That is why callers check
    // HasFatalFailure before they go on.
    ASSERT_TRUE(Pump([&] { return signedIn->has_value(); }));
    ASSERT_TRUE(**signedIn);
  }

  // Mutable so that the const method Calls can reach the server's recorded requests.
  mutable test_support::BootFixtureServers servers_;
  engine::SceneObject* startup_ = nullptr;
  data::record::RecordBanker* banker_ = nullptr;
  std::shared_ptr<RecordingScenario> scenario_;
  TutorialManager* manager_ = nullptr;
};

TEST_F(TutorialFlowTest, TheFirstStoryCanBeSkippedOnlyWithAnAccountFromAnEarlierStart) {
  struct Case {
    bool account;
    int32_t option;
    bool skip;
  };
  // Without an account the story is asked for with option 1 and no skipping. With one it is option
  // 2 with skipping allowed.
  for (const Case& c : {Case{false, 1, false}, Case{true, 2, true}}) {
    SCOPED_TRACE(c.account);
    // Clears the account first, so each case starts from its own setting and not from what SetUp
    // or the case before left.
    banker_->userRecord()->SetUserAccount(std::nullopt, std::nullopt);
    if (c.account) StoreAccount();
    scenario_->played.clear();
    manager_->PlayScenario1();
    EXPECT_EQ(manager_->State(), State::Scenario1);
    ASSERT_EQ(scenario_->played.size(), 1u);
    EXPECT_EQ(scenario_->played[0].scene, app::ISceneScenario::CallScene::Tutorial);
    EXPECT_EQ(scenario_->played[0].option, c.option);
    EXPECT_EQ(scenario_->played[0].skip, c.skip);
    scenario_->End();
    EXPECT_EQ(manager_->State(), State::InGame1) << "the first battle follows the story";
  }
}

TEST_F(TutorialFlowTest, TutorialMissionsZeroAndOneLeadToStoriesThreeAndFourWithTheirStepReports) {
  struct Case {
    TutorialManager::TutorialMission finished;
    int32_t story;
    State state;
    State after;
    int step;
  };
  // The first mission leads to story 3, reports step 1 and ends in OutGame. The second leads to
  // story 4, reports step 3 and ends in End. Step 2 is missing here because the launch of the
  // second battle reports it.
  for (const Case& c : {Case{TutorialManager::TutorialMission::First, 3, State::Scenario2, State::OutGame, 1},
                        Case{TutorialManager::TutorialMission::Second, 4, State::Scenario3, State::End, 3}}) {
    SCOPED_TRACE(c.story);
    // Requests are dropped per case, so that a count of exactly 1 below means this case's report
    // and the last request is that report.
    servers_.Game().ClearRequests();
    scenario_->played.clear();
    ASSERT_TRUE(manager_->OnResultNext(c.finished));
    EXPECT_EQ(manager_->State(), c.state);
    ASSERT_EQ(scenario_->played.size(), 1u);
    EXPECT_EQ(scenario_->played[0].option, c.story);
    EXPECT_TRUE(scenario_->played[0].skip);
    ASSERT_TRUE(Pump([&] { return Calls("actions/tutorial_step") == 1; }));
    const test_support::RecordedRequest sent = servers_.Game().Requests().back();
    // With exceptions turned off, a body that is not JSON parses to a discarded value. The
    // is_object check then fails with the body printed instead of the test ending in an exception.
    const nlohmann::json body = nlohmann::json::parse(sent.body, nullptr, false);
    ASSERT_TRUE(body.is_object()) << sent.body;
    EXPECT_EQ(body["message"]["step_no"], c.step) << sent.path;
    // The step report has already gone out while the story plays; the story's end is what moves
    // the state on.
    scenario_->End();
    EXPECT_EQ(manager_->State(), c.after);
  }
  ASSERT_TRUE(Pump([&] { return Calls("users/tutorial_finish") == 1; })) << "the third story's end finishes the tutorial";
}

TEST_F(TutorialFlowTest, TheMissionScenesLaunchOfTheSecondBattleMovesOnToInGame2WithStepTwo) {
  // The mission scene reaches the tutorial only through its slot.
  app::ITutorialSecondBattle* launch = app::ServiceSlot<app::ITutorialSecondBattle>::Get();
  // The slot must hold this very manager. The cast is needed because an interface base can have a
  // different address from the object itself.
  ASSERT_EQ(launch, static_cast<app::ITutorialSecondBattle*>(manager_));
  // Sets the state that normally follows the first story, so the launch can be tested without
  // playing up to it.
  manager_->SetState(State::OutGame);
  launch->OnSecondBattleLaunched();
  EXPECT_EQ(manager_->State(), State::InGame2);
  ASSERT_TRUE(Pump([&] { return Calls("actions/tutorial_step") == 1; }));
  const nlohmann::json body = nlohmann::json::parse(servers_.Game().Requests().back().body, nullptr, false);
  ASSERT_TRUE(body.is_object());
  EXPECT_EQ(body["message"]["step_no"], 2);
}

TEST_F(TutorialFlowTest, TheFixturesFinishMarksTheTutorialDoneAndKeepsThePlayerAndTheLoginBonus) {
  SignIn();
  if (HasFatalFailure()) return;
  // Name and bonus are read before the finish, so the comparison at the end shows whether its
  // reply overwrote them.
  const std::string name = Ostrel::Network::User::name();
  const auto bonus = Ostrel::Network::User::loginBonus();
  // A new player's state before the finish.
  auto before = std::make_shared<Ostrel::Network::Models::EntityUserPrivate>();
  // The fixture account signs in with the tutorial already done, as the next test asserts. The
  // flag is forced to false here, or the check after the finish would pass without the finish
  // doing anything.
  before->tutorial_done_flg = false;
  Ostrel::Network::User::ItemSource<Ostrel::Network::Models::EntityUserPrivate> source(before);
  Ostrel::Network::User::RefreshUserPrivate(source);
  ASSERT_FALSE(Ostrel::Network::User::isTutorialDone());

  engine::RoutineHandle finish = manager_->StartRoutine(manager_->TutorialFinish());
  ASSERT_TRUE(Pump([&] { return !finish.IsRunning(); }));
  EXPECT_EQ(Calls("users/tutorial_finish"), 1u);
  EXPECT_TRUE(Ostrel::Network::User::isTutorialDone());
  EXPECT_EQ(Ostrel::Network::User::name(), name) << "the finish does not rename the player";
  const auto after = Ostrel::Network::User::loginBonus();
  // Pointer, list and first element are checked in turn, since each may be absent and front() on
  // an empty list is undefined.
  ASSERT_TRUE(after && after->login_bonuses && !after->login_bonuses->empty());
  ASSERT_TRUE(bonus && bonus->login_bonuses && !bonus->login_bonuses->empty());
  EXPECT_EQ(after->login_bonuses->front()->login_bonus_id, bonus->login_bonuses->front()->login_bonus_id);
  EXPECT_EQ(after->login_bonuses->front()->count, bonus->login_bonuses->front()->count);
}

TEST_F(TutorialFlowTest, OnceTheServerMarksTheTutorialDoneTheResultLeadsNowhere) {
  SignIn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Ostrel::Network::User::isLoggedIn());
  ASSERT_TRUE(Ostrel::Network::User::isTutorialDone());
  // False tells the caller that the tutorial does not take over the result screen, and the empty
  // list of stories confirms that nothing was started.
  EXPECT_FALSE(manager_->OnResultNext(TutorialManager::TutorialMission::First));
  EXPECT_FALSE(manager_->OnResultNext(TutorialManager::TutorialMission::Second));
  EXPECT_TRUE(scenario_->played.empty());
}

TEST_F(TutorialFlowTest, AfterFinishingTheDownloadSceneFollowsWhileBundlesAreMissing) {
  auto downloader = std::make_shared<test_support::FakeBundleDownloader>();
  AssetBundles::AssetBundleManager::SetDownloader(downloader);
  engine::AssetBundleManifest manifest({{"lobby/base.bundle", "", std::string(64, 'a'), {}}});
  // The manager is given the address of a local manifest. It must be reset to nullptr before this
  // test returns, or the static manager would keep a dangling pointer.
  AssetBundles::AssetBundleManager::SetAssetBundleManifestObject(&manifest);
  AssetBundles::AssetBundleManager::SetBaseDownloadingURL("https://assets.test/1/Android/");
  app::SceneChanger* changer = app::SceneChanger::CreateOnStartup(startup_);
  struct Case {
    bool cached;
    const char* next;
  };
  for (const Case& c : {Case{false, TutorialManager::DOWNLOAD_SCENE}, Case{true, TutorialManager::BASECAMP_SCENE}}) {
    SCOPED_TRACE(c.next);
    // A bundle counts as present when the cache holds its full URL, base plus bundle name, with
    // the same 64-character hash as in the manifest. With no entry, the first case has one bundle
    // missing and goes to the download scene.
    if (c.cached) downloader->cachedVersions["https://assets.test/1/Android/lobby/base.bundle"] = std::string(64, 'a');
    engine::RoutineHandle finish = manager_->StartRoutine(manager_->TutorialFinish());
    ASSERT_TRUE(Pump([&] { return !finish.IsRunning(); }));
    EXPECT_EQ(changer->nextSceneName(), c.next);
    // Lets the scene change run out before the next case, so that the second request does not meet
    // a change still in progress.
    Pump([&] { return !changer->Enabled(); });
  }
  AssetBundles::AssetBundleManager::SetAssetBundleManifestObject(nullptr);
}

TEST(TutorialAssetBundleListTest, RecordsEachBundleOnceWithItsDependenciesAndOnlyInRecordMode) {
  // This test has no EngineTest fixture, so it resets the world itself, both before and after.
  engine::World::Reset();
  engine::AssetBundleManifest manifest({{"common.bundle", "", std::string(64, 'a'), {}},
                                        {"chara.bundle", "", std::string(64, 'b'), {"common.bundle"}},
                                        {"stage.bundle", "", std::string(64, 'c'), {"common.bundle"}}});
  AssetBundles::AssetBundleManager::SetAssetBundleManifestObject(&manifest);
  app::TutorialAssetBundleList list;
  list.AddAssetBundleList("chara.bundle");
  EXPECT_TRUE(list.assets.empty()) << "outside data-record mode nothing is recorded";
  EXPECT_EQ(list.GetAssetBundleNameList().size(), 3u) << "without enable: every bundle of the manifest";

  // Recording needs the mode switched on first; the same call made above left the list empty.
  list.dataRecordMode = true;
  list.Initialize();
  list.AddAssetBundleList("chara.bundle");
  list.AddAssetBundleList("chara.bundle");
  list.AddAssetBundleList("stage.bundle");
  // The first call adds chara and then its dependency common. The repeated call adds nothing, and
  // stage adds just itself because common is already listed. So a bundle comes before its
  // dependencies, and each name appears once.
  EXPECT_EQ(list.assets, (std::vector<std::string>{"chara.bundle", "common.bundle", "stage.bundle"}));
  list.enable = true;
  EXPECT_EQ(list.GetAssetBundleNameList(), list.assets);
  AssetBundles::AssetBundleManager::SetAssetBundleManifestObject(nullptr);
  engine::World::Reset();
}

class TutorialScreenTest : public engine::testing::EngineTest {
 protected:
  engine::SceneObject* Button(const std::string& name, engine::Transform* parent) {
    engine::SceneObject* button = engine::SceneObject::Create(name);
    button->AddComponent<engine::RectTransform>();
    // A null parent leaves the object at the root. Passing false keeps the local values instead of
    // recomputing them to hold the world position.
    button->GetTransform()->SetParent(parent, false);
    return button;
  }
};

TEST_F(TutorialScreenTest, TheMarkerIsPlacedForEachCorner) {
  // The template has to be loaded before Create, which builds markers from it.
  app::TutorialUIMarker::LoadTutorialUIMarker();
  ASSERT_NE(app::TutorialUIMarker::TutorialUIMarkerTemplate(), nullptr);
  engine::SceneObject* target = Button("Target", nullptr);
  struct Case {
    app::TutorialUIMarker::Mode mode;
    engine::Vector2 arrow;
    float arrowScaleX, arrowScaleY;
    engine::Vector2 text;
    engine::Vector2 textBase;
    float baseScaleX;
  };
  using Mode = app::TutorialUIMarker::Mode;
  // Right mirrors left: x positions change sign and the x scale becomes -1. Down flips the arrow,
  // from y 38 with scale 1 to y -38 with scale -1. Text and its base are moved instead, to
  // separate offsets: the text goes from 85 to -40 and the base from 70 to -54, so they are not
  // plain mirror images.
  for (const Case& c : {Case{Mode::LeftUp, {-23, 38}, 1, 1, {-81, 85}, {-85, 70}, 1},
                        Case{Mode::KeftDown, {-23, -38}, 1, -1, {-81, -40}, {-85, -54}, 1},
                        Case{Mode::RightUp, {23, 38}, -1, 1, {81, 85}, {85, 70}, -1},
                        Case{Mode::RightDown, {23, -38}, -1, -1, {81, -40}, {85, -54}, -1}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    app::TutorialUIMarker* marker = app::TutorialUIMarker::Create(target->GetTransform(), c.mode);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetSceneObject()->GetTransform()->Parent(), target->GetTransform());
    EXPECT_EQ(marker->arrow->AnchoredPosition(), c.arrow);
    EXPECT_EQ(marker->arrow->LocalScale().x, c.arrowScaleX);
    EXPECT_EQ(marker->arrow->LocalScale().y, c.arrowScaleY);
    EXPECT_EQ(marker->text->AnchoredPosition(), c.text);
    EXPECT_EQ(marker->textBase->AnchoredPosition(), c.textBase);
    EXPECT_EQ(marker->textBase->LocalScale().x, c.baseScaleX);
  }
  app::TutorialUIMarker::Crear();
  EXPECT_EQ(app::TutorialUIMarker::TutorialUIMarkerTemplate(), nullptr);
}

TEST_F(TutorialScreenTest, TheFilterLiftsTheNamedObjectsAndPutsThemBackOnClose) {
  app::TutorialUIMarker::LoadTutorialUIMarker();
  engine::SceneObject* screen = Button("Screen", nullptr);
  engine::SceneObject* start = Button("StartButton", screen->GetTransform());
  engine::SceneObject* other = Button("OtherButton", screen->GetTransform());
  app::UIFilter* filter = app::UIFilter::Instance();
  EXPECT_EQ(app::UIFilter::Instance(), filter);
  // Three names are given and two exist, so objectList has two entries and its indexes do not
  // match those of the name list.
  filter->Open(screen->GetTransform(), {"StartButton", "NoSuchButton", "OtherButton"});
  ASSERT_EQ(filter->objectList.size(), 2u) << "a name matching nothing is skipped";
  EXPECT_EQ(start->GetTransform()->Parent(), filter->safeArea.Get());
  app::TutorialUIMarker* marker = filter->objectList[0].marker.Get();
  ASSERT_NE(marker, nullptr);
  // Passing true includes inactive children, so a picture that is hidden now cannot block taps
  // once it is shown.
  for (engine::Graphic* picture : marker->GetSceneObject()->GetComponentsInChildren<engine::Graphic>(true))
    EXPECT_FALSE(picture->RaycastTarget()) << "taps reach the object under the marker";

  // A Ref turns false when its object is destroyed, while the raw filter pointer would dangle.
  // After the Step below, the filter may be examined through this Ref alone.
  engine::Ref<app::UIFilter> live(filter);
  filter->Close();
  // Destruction takes effect as the frame runs. The buttons must have left the filter's safeArea
  // by then, or they would be destroyed along with it.
  Step();
  EXPECT_EQ(start->GetTransform()->Parent(), screen->GetTransform());
  EXPECT_EQ(other->GetTransform()->Parent(), screen->GetTransform());
  EXPECT_TRUE(start->GetComponentsInChildren<app::TutorialUIMarker>(true).empty());
  EXPECT_FALSE(static_cast<bool>(live)) << "closing destroys the filter";
  EXPECT_NE(app::UIFilter::Instance(), nullptr) << "a later use makes a new one";
}

TEST_F(TutorialScreenTest, AFilterOpenedInTheFrameAnotherClosesIsANewOneAndItsObjectsOutliveTheOld) {
  // The deck step's filter closes and the helper step's opens before the frame ends.
  app::TutorialUIMarker::LoadTutorialUIMarker();
  engine::SceneObject* screen = Button("Screen", nullptr);
  Button("PartnerSelectButton", screen->GetTransform());
  engine::SceneObject* start = Button("MissionStartButton", screen->GetTransform());
  app::UIFilter* first = app::UIFilter::Instance();
  first->Open(screen->GetTransform(), {"PartnerSelectButton"});
  engine::Ref<app::UIFilter> old(first);
  first->Close();
  // Called in the same frame as Close, before the old filter is gone. Instance must not hand out
  // the closing one, because objects moved into it would be destroyed with it.
  app::UIFilter* second = app::UIFilter::Instance();
  EXPECT_NE(second, first);
  second->Open(screen->GetTransform(), {"MissionStartButton"});
  Step();
  EXPECT_FALSE(static_cast<bool>(old));
  // Made after the frame from the raw pointer, to ask whether the button still exists before its
  // parent is read.
  engine::Ref<engine::SceneObject> kept(start);
  ASSERT_TRUE(static_cast<bool>(kept)) << "the marked button is not destroyed with the closed filter";
  EXPECT_EQ(start->GetTransform()->Parent(), second->safeArea.Get());
  EXPECT_EQ(app::UIFilter::Instance(), second);
}

TEST_F(TutorialScreenTest, AnObjectNamedTwiceIsRestoredOnCloseNotDestroyedWithTheFilter) {
  app::TutorialUIMarker::LoadTutorialUIMarker();
  engine::SceneObject* screen = Button("Screen", nullptr);
  engine::SceneObject* start = Button("StartButton", screen->GetTransform());
  app::UIFilter* filter = app::UIFilter::Instance();
  // The second entry refers to a button that the first may already have moved. If it remembered
  // safeArea as the original parent and were restored last, the button would go back into the
  // filter and be destroyed with it.
  filter->Open(screen->GetTransform(), {"StartButton", "StartButton"});
  ASSERT_EQ(filter->objectList.size(), 2u) << "the same object is marked twice";
  filter->Close();
  Step();
  engine::Ref<engine::SceneObject> kept(start);
  ASSERT_TRUE(static_cast<bool>(kept));
  EXPECT_EQ(start->GetTransform()->Parent(), screen->GetTransform());
  // Both markers have to go, not just the one belonging to the last entry.
  EXPECT_TRUE(start->GetComponentsInChildren<app::TutorialUIMarker>(true).empty());
}

}  // namespace
