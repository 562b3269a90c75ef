/*
 * Loads the base camp hub as a real scene with its services replaced by fakes that append to one
 * shared log, so a single vector comparison proves the order of the start-up steps. Time stands at
 * noon on 1 April 2026 and list requests are held in their queue, so the refresh and period checks
 * depend on fixed values. Most tests prepare the fakes, records or master rows, call LoadHub, then
 * press a button or step frames and read the log, the scene changes or the router callbacks.
 * Preparation has to come before LoadHub, because the start-up routine runs during its frames.
 */
#include "outgame/basecamp/SceneBaseCamp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/IHelpDialogManager.h"
#include "app/IMainCamera.h"
#include "app/InputController.h"
#include "app/TimeManager.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "data/records/BadgeRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "net/lists/APIResponseCache.h"
#include "outgame/basecamp/BaseCampParts.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/CommonStatusBar.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/LobbyServices.h"
#include "outgame/lobby/OtherMenuDialog.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "tests/support/OneServedBundle.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/FakeBundleDownloader.h"
#include "ui/ZoomInPanel.h"

namespace OutGame::testing {
namespace {

using Ostrel::Network::Lists::APIResponseCache;
using Ostrel::Network::Lists::ApiKind;
using platform::DateTime;

DateTime Noon() { return *DateTime::FromParts(2026, 4, 1, 12, 0, 0); }

using Log = std::vector<std::string>;

// Logs a different word for the first call and for later ones, so the hub test also proves that
// the start passes isInit as true.
struct Talk : IBaseCampTalk {
  std::shared_ptr<Log> log;
  void Initialize() override { log->push_back("talk"); }
  engine::Routine FirstTriggerChange(bool isInit) override {
    log->push_back(isInit ? "first talk" : "talk again");
    co_return;
  }
  void EndCharacterTalk() override { log->push_back("end talk"); }
};
// Hands `ok` to the callback before the routine ends, which lets a test play a failed banner call
// without a server.
struct Banners : IBaseCampBanners {
  std::shared_ptr<Log> log;
  bool ok = true;
  engine::Routine CastInformationList(std::function<void(bool)> callback) override {
    log->push_back("banners");
    callback(ok);
    co_return;
  }
};
// Stays open while `hold` is set.
struct Popup : ILoginBonusDisplay, IInformationDisplay {
  std::shared_ptr<Log> log;
  std::string name;
  bool hold = false;
  engine::Routine Show(engine::Transform*) override {
    // Logged before the wait, so a pop-up that is held open already appears in the log.
    log->push_back(name);
    while (hold) co_await engine::WaitForNextFrame{};
  }
};
struct Help : app::IHelpDialogManager {
  std::shared_ptr<Log> log;
  bool IsDialogOpened() const override { return false; }
  bool tips() const override { return false; }
  void CloseCurrentDialog() override {}
  engine::Routine Show(int displayId, int detailId) override {
    // Both ids go into the entry, for example "help 101/0", so the log shows which help was asked
    // for and at what point.
    log->push_back("help " + std::to_string(displayId) + "/" + std::to_string(detailId));
    co_return;
  }
};
struct Changer : ChangerLog {
  std::shared_ptr<Log> log;
  void ReportReady() override {
    // The base call keeps the `readies` count that other tests read; the log entry adds its place
    // in the order.
    ChangerLog::ReportReady();
    log->push_back("ready");
  }
};
struct MainCamera : app::IMainCamera {
  engine::Ref<engine::SceneObject> object;
  engine::SceneObject* mainCamera() override { return object.Get(); }
};

class SceneBaseCampTest : public LobbyShellTest {
 protected:
  void SetUp() override {
    LobbyShellTest::SetUp();
    // The manual clock is installed before TimeManager starts, and both begin at the same noon.
    clock = std::make_shared<platform::ManualDeviceClock>(Noon(), 0);
    platform::DeviceClock::Install(clock);
    app::TimeManager::Initialize(app::TimeManager::Mode::Relative, Noon());
    CommonStatusBar::Create();

    // The fakes and the fixture share one log. A fake whose log is not set here would write
    // through a null pointer on its first call.
    hubChanger->log = log;
    app::ServiceSlot<app::ISceneChangeState>::Set(hubChanger);
    talk->log = banners->log = bonus->log = info->log = help->log = log;
    bonus->name = "login bonus";
    info->name = "information";
    app::ServiceSlot<IBaseCampTalk>::Set(talk);
    app::ServiceSlot<IBaseCampBanners>::Set(banners);
    // The aliasing constructor shares ownership with `bonus` but stores a pointer to the interface
    // part the slot needs. `info` gets the same treatment for its own interface.
    app::ServiceSlot<ILoginBonusDisplay>::Set(std::shared_ptr<ILoginBonusDisplay>(bonus, bonus.get()));
    app::ServiceSlot<IInformationDisplay>::Set(std::shared_ptr<IInformationDisplay>(info, info.get()));
    app::ServiceSlot<app::IHelpDialogManager>::Set(help);

    engine::SceneObject* cameraObject = engine::SceneObject::Create("MainCamera");
    // LoadHub loads a scene, and objects of the scene before it would go with it. The camera and
    // the records below have to outlive that load.
    engine::DontDestroyOnLoad(cameraObject);
    camera = cameraObject->AddComponent<engine::Camera>();
    auto cameras = std::make_shared<MainCamera>();
    cameras->object = cameraObject;
    app::ServiceSlot<app::IMainCamera>::Set(cameras);

    engine::SceneObject* records = engine::SceneObject::Create("Records");
    engine::DontDestroyOnLoad(records);
    banker = records->AddComponent<data::record::RecordBanker>();
    lists = records->AddComponent<APIResponseCache>();
    // Holds every list run at its start: nothing leaves for a server.
    lists->SetNowRefreshing(true);
  }
  void TearDown() override {
    // The shell is torn down first, while the manual clock is still installed, and the clock is
    // taken out afterwards.
    LobbyShellTest::TearDown();
    platform::DeviceClock::Install(nullptr);
  }

  // Returns the hub after `frames` steps, which may be before its start routine has ended: a held
  // pop-up or an open window stops it halfway. Tests that need a ready hub check isStarted(). It
  // can be called again in the same test to load the scene afresh.
  SceneBaseCamp* LoadHub(int frames = 10) {
    SceneBaseCamp::RegisterScene();
    engine::SceneManager::LoadScene(SceneBaseCamp::SCENE_NAME);
    Step(frames);
    return SceneBaseCamp::instance();
  }

  std::shared_ptr<platform::ManualDeviceClock> clock;
  std::shared_ptr<Log> log = std::make_shared<Log>();
  std::shared_ptr<Changer> hubChanger = std::make_shared<Changer>();
  std::shared_ptr<Talk> talk = std::make_shared<Talk>();
  std::shared_ptr<Banners> banners = std::make_shared<Banners>();
  std::shared_ptr<Popup> bonus = std::make_shared<Popup>();
  std::shared_ptr<Popup> info = std::make_shared<Popup>();
  std::shared_ptr<Help> help = std::make_shared<Help>();
  engine::Camera* camera = nullptr;
  data::record::RecordBanker* banker = nullptr;
  APIResponseCache* lists = nullptr;
};

TEST_F(SceneBaseCampTest, StartRunsTheHubStepsInOrderAndTakesTouchesOnlyAtTheEnd) {
  // Set before loading so that the start routine stops inside the login bonus, where the half-open
  // state can be checked.
  bonus->hold = true;
  SceneBaseCamp* hub = LoadHub();
  ASSERT_NE(hub, nullptr);
  // "information" is missing because the second pop-up has to wait for the first to close.
  EXPECT_EQ(*log, (Log{"banners", "talk", "ready", "help 101/0", "login bonus"}));
  // While the pop-ups run, neither the hub nor the header takes touches.
  EXPECT_FALSE(hub->canvasGroup()->BlocksRaycasts());
  EXPECT_FALSE(CommonHeader::instance()->SelfCanvasGroup()->BlocksRaycasts());
  EXPECT_FALSE(hub->Enabled());
  EXPECT_FALSE(hub->isStarted());

  bonus->hold = false;
  Step(5);
  // Five frames after the release the rest has run. The talk comes last, after both pop-ups and
  // the second help.
  EXPECT_EQ(*log, (Log{"banners", "talk", "ready", "help 101/0", "login bonus", "information", "help 102/0",
                       "first talk"}));
  EXPECT_TRUE(hub->isStarted());
  EXPECT_TRUE(hub->Enabled());
  EXPECT_TRUE(hub->canvasGroup()->BlocksRaycasts());
  EXPECT_TRUE(CommonHeader::instance()->SelfCanvasGroup()->BlocksRaycasts());
  EXPECT_TRUE(LobbyRouter::Instance().baseCampMainMenu.IsSet());
}

TEST_F(SceneBaseCampTest, AWindowOpenWhenTheHubIsReadyHoldsThePopUpsUntilItCloses) {
  // Opened before the hub is loaded, so it is already up when the start routine reaches the
  // pop-ups.
  auto* window = OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>("OptionPanel", OutGameManager::dialogParent());
  ASSERT_NE(window, nullptr);
  window->Open();
  SceneBaseCamp* hub = LoadHub(30);
  // The hub has reported ready, but even "help 101/0" is absent: the wait for the window comes
  // before the first help, not just before the login bonus.
  EXPECT_EQ(*log, (Log{"banners", "talk", "ready"}));
  EXPECT_FALSE(hub->canvasGroup()->BlocksRaycasts());

  window->Close();
  // One second for the window to finish closing and for the remaining steps to run.
  Step(60);
  EXPECT_EQ(log->back(), "first talk");
  EXPECT_TRUE(hub->isStarted());
  EXPECT_TRUE(hub->canvasGroup()->BlocksRaycasts());
}

TEST_F(SceneBaseCampTest, AFailedBannerCallStillOpensTheHub) {
  banners->ok = false;
  SceneBaseCamp* hub = LoadHub();
  // The ready report must go out once even on failure, and the start must still run to its end.
  EXPECT_EQ(hubChanger->readies, 1);
  EXPECT_TRUE(hub->isStarted());
}

// `agoSeconds` is how long before noon the last refresh was; a negative value puts it in the
// future.
struct SpanCase {
  int agoSeconds;
  bool refreshed;
};
class SceneBaseCampSpanTest : public SceneBaseCampTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(SceneBaseCampSpanTest, ListsRefreshOnlyWhenMoreThanTheSpanHasPassed) {
  // 300 gives 11:55:00 and 301 gives 11:54:59, while -5 gives 12:00:05.
  const DateTime last = Noon().AddSeconds(-GetParam().agoSeconds);
  banker->badgeRecord()->UpdateLastCastApiTime(last);
  SceneBaseCamp* hub = LoadHub();
  ASSERT_TRUE(hub->isStarted());
  // The fixture keeps the lists marked as refreshing, so a request stays in the queue where it can
  // be seen.
  for (ApiKind kind : {ApiKind::CoinShopList, ApiKind::ExchangeShopList, ApiKind::BadgeList})
    EXPECT_EQ(lists->isRequestQueued({kind}), GetParam().refreshed);
  // A refresh moves the stamp to now. Without one the old stamp has to stay, or the span would
  // start over on each visit.
  EXPECT_EQ(*banker->badgeRecord()->lastCastApiTime(), GetParam().refreshed ? app::TimeManager::Now() : last);
}
// Exactly 300 s is still too early and 301 s is enough. A stamp in the future doesn't trigger a
// refresh.
INSTANTIATE_TEST_SUITE_P(Spans, SceneBaseCampSpanTest,
                         ::testing::Values(SpanCase{300, false}, SpanCase{301, true}, SpanCase{-5, false}));

TEST_F(SceneBaseCampTest, ANeverSetRefreshTimeRefreshes) {
  LoadHub();
  // No stamp has been written in this test, so an absent time must count as overdue and not as
  // just refreshed.
  EXPECT_TRUE(lists->isRequestQueued({ApiKind::CoinShopList}));
  EXPECT_TRUE(banker->badgeRecord()->lastCastApiTime().has_value());
}

TEST_F(SceneBaseCampTest, TwoShopPressesWithinASecondOpenOnePanel) {
  std::vector<std::pair<int, int>> shops;
  // Stands in for the shop's own set-up and records what the hub passes on, one entry per panel
  // opened.
  LobbyRouter::Instance().initShopMenu.Set([&](BaseSystem::UI::QoWindow* panel, int type, int id) {
    EXPECT_NE(panel, nullptr);
    shops.emplace_back(type, id);
  });
  SceneBaseCamp* hub = LoadHub();
  hub->OnClickShop();
  Step(30);  // 0.5 s
  hub->OnClickShop();
  EXPECT_EQ(shops.size(), 1U);
  EXPECT_EQ(banker->badgeRecord()->lastOpenCoinShopTime(), app::TimeManager::Now());
  // 70 frames after the first press, about 1.17 s, so this press falls outside the one-second
  // window.
  Step(40);
  hub->OnClickExchange();
  // The two buttons differ in the type they pass, 2 for the shop and 3 for the exchange, both with
  // id 0.
  EXPECT_EQ(shops, (std::vector<std::pair<int, int>>{{2, 0}, {3, 0}}));
  EXPECT_TRUE(banker->badgeRecord()->lastOpenExchangeShopTime().has_value());
}

TEST_F(SceneBaseCampTest, LeavingFadesTheHubOutThenChangesSceneOnce) {
  SceneBaseCamp* hub = LoadHub();
  ASSERT_TRUE(LobbyRouter::Instance().baseCampMainMenu("SceneDataBase"));
  // Input is locked and the talk ended inside the call itself, before any frame of the fade.
  EXPECT_FALSE(app::InputController::IsEnable());
  EXPECT_EQ(log->back(), "end talk");
  Step(1, 0.1F);
  // The fade lasts 0.3 s, and the expected value counts 1/60 s on top of the 0.1 s step: 0.1167 /
  // 0.3 is 0.389, which leaves an alpha of about 0.611.
  EXPECT_NEAR(hub->canvasGroup()->Alpha(), 1.0F - (1.0F / 60 + 0.1F) / 0.3F, 1e-3);
  EXPECT_TRUE(hubChanger->changes.empty());
  // Two more steps bring the total to about 0.317 s, past the end of the fade, and that is when
  // the scene change is issued.
  Step(2, 0.1F);
  ASSERT_EQ(hubChanger->changes.size(), 1U);
  EXPECT_EQ(hubChanger->changes[0], (ChangerLog::Change{"SceneDataBase", 1.0F, false}));
  EXPECT_EQ(hub->canvasGroup()->Alpha(), 0.0F);
  EXPECT_TRUE(app::InputController::IsEnable());
  // Further frames after the fade must not send the change a second time.
  Step(10, 0.1F);
  EXPECT_EQ(hubChanger->changes.size(), 1U);
}

TEST_F(SceneBaseCampTest, MissionAndOrderButtonsClearTheDirectEntryAndPickTheList) {
  struct Case {
    void (SceneBaseCamp::*press)();
    bool isOrder;
    int orderRefreshes;
  };
  // Both buttons lead to the same scene. They differ in the order flag and in whether the order
  // list is refreshed.
  for (const Case& c : {Case{&SceneBaseCamp::OnClickMission, false, 0}, Case{&SceneBaseCamp::OnClickOrder, true, 1}}) {
    SCOPED_TRACE(c.isOrder);
    std::vector<int> jumps;
    std::vector<bool> orders;
    int refreshes = 0;
    LobbyRouter& router = LobbyRouter::Instance();
    // Records the area it is called with; the test expects a single call with 0, which clears the
    // direct entry.
    router.jumpToMissionSelectByArea.Set([&](int area) {
      jumps.push_back(area);
      return false;
    });
    router.setMissionIsOrder.Set([&](bool isOrder) { orders.push_back(isOrder); });
    router.refreshOrderList.Set([&] { ++refreshes; });
    // The changer is shared by both cases, so the first one's scene change has to go before the
    // second is counted.
    hubChanger->changes.clear();
    SceneBaseCamp* hub = LoadHub();
    (hub->*c.press)();
    Step(30);
    EXPECT_EQ(jumps, std::vector<int>{0});
    EXPECT_EQ(orders, std::vector<bool>{c.isOrder});
    EXPECT_EQ(refreshes, c.orderRefreshes);
    EXPECT_EQ(hubChanger->changes, (std::vector<ChangerLog::Change>{{"SceneMission", 1.0F, false}}));
    // The callbacks hold references to locals of this pass, and the router outlives them. Left in
    // place, they would dangle.
    router.jumpToMissionSelectByArea.Clear();
    router.setMissionIsOrder.Clear();
    router.refreshOrderList.Clear();
  }
}

TEST_F(SceneBaseCampTest, TheOtherMenuLeavesForTheSceneItNamesAndStaysForAnEmptyName) {
  SceneBaseCamp* hub = LoadHub();
  hub->OnClickOtherMenu();
  auto* dialog = engine::FindObjectOfType<OtherMenuDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->TransitionMenuCallBack());
  // An empty name must neither start a change nor leave input locked, and the same callback has to
  // work again afterwards.
  dialog->TransitionMenuCallBack()("");
  Step(30);
  EXPECT_TRUE(hubChanger->changes.empty());
  EXPECT_TRUE(app::InputController::IsEnable());
  dialog->TransitionMenuCallBack()("SceneDataBase");
  Step(30);
  EXPECT_EQ(hubChanger->changes, (std::vector<ChangerLog::Change>{{"SceneDataBase", 1.0F, false}}));
}

TEST_F(SceneBaseCampTest, BackReturnsToTheTitleOnlyOnceTheChangeHasFinished) {
  int titles = 0;
  LobbyServices::SetReturnToTitle([&] { ++titles; });
  // The load reports ready once, so starting at -5 keeps the count below 1 when back is first
  // pressed.
  hubChanger->readies = -5;  // the changer has not finished yet
  SceneBaseCamp* hub = LoadHub();
  hub->OnPressBack();
  EXPECT_EQ(titles, 0);
  hubChanger->readies = 1;
  hub->OnPressBack();
  EXPECT_EQ(titles, 1);
  // The callback refers to the local `titles`, so it is removed before that goes out of scope.
  LobbyServices::SetReturnToTitle(nullptr);
}

struct AspectCase {
  int width, height, degrees;
};
class SceneBaseCampCameraTest : public SceneBaseCampTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(SceneBaseCampCameraTest, FieldOfViewFollowsTheScreenShape) {
  // Set before loading, since the hub picks the field of view as it starts; a single frame is
  // enough to see it.
  engine::Screen::SetResolution(GetParam().width, GetParam().height, true);
  LoadHub(1);
  EXPECT_EQ(camera->FieldOfView(), static_cast<float>(GetParam().degrees));
}
// Width over height is 2.0, 1.78, 1.4 and 1.33. The middle two share 45 degrees, the wider screen
// gets a smaller angle and the narrower one a larger angle.
INSTANTIATE_TEST_SUITE_P(Aspects, SceneBaseCampCameraTest,
                         ::testing::Values(AspectCase{2000, 1000, 43}, AspectCase{1920, 1080, 45}, AspectCase{1400, 1000, 45},
                                           AspectCase{1024, 768, 54}));

// Replaces the whole table with rows of id, begin and end. The dates stay text here and are parsed
// when the period is checked.
void SetBackgrounds(const std::vector<std::tuple<int, const char*, const char*>>& rows) {
  auto group = std::make_shared<Master::BaseBackground>();
  for (const auto& [id, begin, end] : rows) {
    auto r = std::make_shared<Master::mst_base_background>();
    r->id = id;
    r->begin_at = begin;
    r->end_at = end;
    group->mst_base_background.push_back(r);
  }
  Master::MasterData::SetBaseBackground(group);
  Master::MasterData::Reset();
}

// The hub with its background bundle served by scripted downloads.
class SceneBaseCampPictureTest : public SceneBaseCampTest {
 protected:
  void SetUp() override {
    SceneBaseCampTest::SetUp();
    // Held by pointer so that it is built after the base SetUp has run, not together with the
    // fixture.
    bundle = std::make_unique<test_support::OneServedBundle>("basecamp/backtexture.bundle", "bg_tex_9.texture.json",
                                                             R"({"width": 4, "height": 2})", true);
  }
  // Offers an answer on each of ten frames and ignores the result, because the case without a row
  // in period has no download to answer.
  void Deliver() {
    for (int i = 0; i < 10; ++i) {
      bundle->Answer();
      Step();
    }
  }
  bool BundleLoaded() const { return bundle->Loaded(); }

  std::unique_ptr<test_support::OneServedBundle> bundle;
};

TEST_F(SceneBaseCampPictureTest, ThePictureOfThePeriodBecomesTheBackgroundAndTheBundleGoesBack) {
  struct Case {
    int id;
    bool downloads, shown;
  };
  // 9 is in the bundle, 5 is not, and 0 means no row is in period.
  for (const Case& c : {Case{9, true, true}, Case{5, true, false}, Case{0, false, false}}) {
    SCOPED_TRACE(c.id);
    // Drops the downloads of the case before, so the check below sees this case's alone.
    bundle->downloads().started.clear();
    // The begin equals the current noon, which counts as in period. For case 0 the row gets id 1
    // and an end of 11:00, already past, so no background applies and nothing may be downloaded.
    SetBackgrounds({{c.id == 0 ? 1 : c.id, "2026-04-01 12:00:00", c.id == 0 ? "2026-04-01 11:00:00" : "2026-04-02 00:00:00"}});
    SceneBaseCamp* hub = LoadHub();
    Deliver();
    EXPECT_EQ(!bundle->downloads().started.empty(), c.downloads);
    engine::Material* material = hub->backgroundRenderer()->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->MainTexture() != nullptr, c.shown);
    if (c.shown) EXPECT_EQ(material->MainTexture()->Width(), 4);
    // The bundle must be released both when the picture was found and when it was not.
    EXPECT_FALSE(BundleLoaded());
  }
}

TEST(SceneBaseCampBackgroundTest, TheFirstRowInPeriodWinsAndBothBoundsCount) {
  // A plain TEST has no fixture to prepare or clean the world, so it resets it here and again at
  // the end.
  engine::World::Reset();
  auto group = std::make_shared<Master::BaseBackground>();
  auto row = [&](int id, const char* begin, const char* end) {
    auto r = std::make_shared<Master::mst_base_background>();
    r->id = id;
    r->begin_at = begin;
    r->end_at = end;
    group->mst_base_background.push_back(r);
  };
  // The order of these rows matters. Row 3 spans the whole year and would win wherever it overlaps
  // 7 or 9 if it stood before them. Row 4 has a begin that can't be parsed, which the search has
  // to cope with.
  row(7, "2026-03-01 00:00:00", "2026-03-31 23:59:59");
  row(9, "2026-04-01 12:00:00", "2026-04-30 00:00:00");
  row(3, "2026-01-01 00:00:00", "2026-12-31 00:00:00");
  row(5, "2026-04-10 00:00:00", "2026-04-20 12:00:00");
  row(4, "not a date", "2026-12-31 00:00:00");
  Master::MasterData::SetBaseBackground(group);
  Master::MasterData::Reset();
  auto at = [](const char* text) { return app::TimeManager::TryParseOrDefault(text); };
  EXPECT_EQ(SceneBaseCamp::BackgroundIdAt(at("2026-04-01 12:00:00")), 9);  // begin equals now
  // One second before row 9 begins and after row 7 has ended, so the search falls through to the
  // year-long row 3.
  EXPECT_EQ(SceneBaseCamp::BackgroundIdAt(at("2026-04-01 11:59:59")), 3);
  EXPECT_EQ(SceneBaseCamp::BackgroundIdAt(at("2026-03-31 23:59:59")), 7);  // end equals now
  // Every end has passed, so there is no id at all, not a default one.
  EXPECT_EQ(SceneBaseCamp::BackgroundIdAt(at("2027-01-01 00:00:00")), std::nullopt);
  engine::World::Reset();
}

}  // namespace
}  // namespace OutGame::testing
