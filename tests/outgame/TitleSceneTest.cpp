/*
 * Runs the title scene from its alert screen to the moment the player leaves it, with the device
 * clock, the HTTP client, the start-up service and, where needed, the movie player replaced by
 * test doubles. The fixture installs the doubles first; a test then sets the stored account and
 * sign-in state, makes a title and steps frames until its routine reports ready. Requests stay
 * open until a test fills in the recorded reply, after which a few frames let the title react.
 * Outcomes are read from the recorded posts, the scene changes logged by the changer, the records
 * and the open windows. Several pieces of state are static, among them the alert flag, the
 * signed-in user and the transfer handler, so tests set or clear them explicitly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationEnvironment.h"
#include "app/GameApp.h"
#include "app/ITitleStartup.h"
#include "app/notifications/LocalNotification.h"
#include "app/notifications/NotificationManager.h"
#include "app/text/ID2Text.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/SystemInfo.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/input/Input.h"
#include "net/apicore/Api.h"
#include "net/gameserver/ApiUtility.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserPrivate.h"
#include "net/player/User.h"
#include "outgame/lobby/CommonWebView.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/lobby/TransferCommand.h"
#include "outgame/title/FirstStartDialogs.h"
#include "outgame/title/SceneTitle.h"
#include "outgame/title/TitleMenuDialog.h"
#include "outgame/title/TitleMoviePlayer.h"
#include "engine/video/VideoPlayer.h"
#include "outgame/title/TransferPageAddress.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "platform/devices/WebView.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "ui/CommonDialogue.h"
#include "ui/OutOfWindow.h"
#include "ui/TEMPLATE_TYPE.h"

namespace {

using data::record::RecordBanker;
using OutGame::SceneTitle;
using OutGame::TransferPageAddress;
using Ostrel::Network::User;
using Utility::CommonDialogue;

// A request the test finishes by hand.
struct ManualRequest : ApiCore::IApiRequest {
  // Headers, data and the status code stay empty until this is set, so code that reads a reply too
  // early gets nothing. The test writes the other fields directly, in no fixed order, as no frame
  // runs between the assignments.
  bool done = false;
  std::optional<std::string> error;
  ApiCore::Bytes data;
  ApiCore::StringTable headers{true};
  bool IsDone() override { return done; }
  std::optional<std::string> Error() override { return error; }
  const ApiCore::StringTable* ResponseHeaders() override { return done ? &headers : nullptr; }
  const ApiCore::Bytes* Data() override { return done ? &data : nullptr; }
  std::optional<std::int32_t> HttpStatusCode() override { return done ? std::optional<std::int32_t>(200) : std::nullopt; }
};

// Every post is recorded; a request stays open until the test answers it.
struct RecordingClient : ApiCore::IHttpClient {
  struct Post {
    std::string url;
    ApiCore::StringTable headers;
    std::shared_ptr<ManualRequest> request;
  };
  std::vector<Post> posts;
  std::unique_ptr<ApiCore::IApiRequest> Get(const std::string& url, const ApiCore::StringTable& headers) override {
    // A GET is recorded like a POST with an empty body, so CountOf and posts cover both kinds.
    return Post(url, {}, headers);
  }
  std::unique_ptr<ApiCore::IApiRequest> Post(const std::string& url, const ApiCore::Bytes&, const ApiCore::StringTable& headers) override {
    auto shared = std::make_shared<ManualRequest>();
    posts.push_back({url, headers, shared});
    // The caller takes sole ownership of the request it gets, yet the test must still reach it to
    // answer. The returned object is therefore a thin forwarder, and the state behind it is shared
    // with the list; it stays valid even when the caller drops its request first.
    struct View : ApiCore::IApiRequest {
      std::shared_ptr<ManualRequest> r;
      bool IsDone() override { return r->IsDone(); }
      std::optional<std::string> Error() override { return r->Error(); }
      const ApiCore::StringTable* ResponseHeaders() override { return r->ResponseHeaders(); }
      const ApiCore::Bytes* Data() override { return r->Data(); }
      std::optional<std::int32_t> HttpStatusCode() override { return r->HttpStatusCode(); }
    };
    auto view = std::make_unique<View>();
    view->r = shared;
    return view;
  }
  int CountOf(const std::string& part) const {
    int n = 0;
    // Matches by substring and counts a post once at most. A short part can match several
    // endpoints: "transfers/load" also counts a post to "transfers/load.json", while the longer
    // part does not count the plain page.
    for (const auto& p : posts) n += p.url.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
};

// Stands for the start-up work the title waits on. The login counts as finished unless a test
// clears the flag, and finished says nothing about success: the player is signed in only if the
// test calls SignIn.
struct TitleStartup : app::ITitleStartup {
  int loads = 0;
  bool loginFinished = true;
  engine::Routine LoadAssetBundlesAssets() override {
    ++loads;
    // Waiting one frame keeps the load from finishing within a single step, so the title's routine
    // has to wait for it.
    co_await engine::WaitForNextFrame{};
  }
  bool IsLoginFinished() const override { return loginFinished; }
};

// A movie that plays until stopped or told it has ended.
class FakeMovie : public engine::Behaviour, public OutGame::ITitleMoviePlayer {
 public:
  bool clip = true;
  bool playing = false;
  std::function<void()> ended;
  bool HasClip() const override { return clip; }
  // Reports prepared within the call, so playback does not depend on decoding time. The end
  // callback is only stored; the fake never calls it by itself, which leaves a playing movie
  // running until Stop.
  void Prepare(std::function<void()> prepared, std::function<void()> end) override {
    ended = std::move(end);
    if (prepared) prepared();
  }
  void Play() override { playing = true; }
  void Stop() override { playing = false; }
  void DirectAtMainCamera() override {}
  void ReleaseTargetTexture() override {}
};

// The template's movie player replaced by a fake the test drives.
FakeMovie* UseFakeMovie(OutGame::TitleMenuDialog* menu) {
  engine::SceneObject* object = menu->GetTransform()->Find("VideoPlayer")->GetSceneObject();
  // The real player must be gone before the fake is added; a deferred destroy would leave two
  // movie players on the object for the rest of the frame. Call this before the movie entry is
  // tapped.
  if (auto* real = object->GetComponent<OutGame::TitleMoviePlayer>()) engine::DestroyImmediate(real);
  return object->AddComponent<FakeMovie>();
}

class TitleSceneTest : public OutGame::testing::LobbyShellTest {
 protected:
  void SetUp() override {
    // The base fixture goes first because it provides app_, which the record keeper is attached to
    // below.
    LobbyShellTest::SetUp();
    platform::DeviceClock::Install(clock);
    app::ServiceSlot<app::ITitleStartup>::Set(titleStartup);
    banker = app_->AddComponent<RecordBanker>();
    // Two separate layers send requests, and both get the same client, so posts holds the traffic
    // of both in one sequence.
    ApiCore::Api<>::SetClient(http);
    Ostrel::Network::ApiUtility::SetClient(http);
    app::ApplicationEnvironment environment;
    environment.AppVersion = "1.2.3";
    environment.GameServer.emplace();
    // The page address check compares hosts with this server, so game.test is the one host the
    // transfer pages may come from in these tests.
    environment.GameServer->ApiUrl = "https://game.test/";
    app::ApplicationEnvironment::SetInstance(environment);
    ApiCore::Api<>::SetBaseURL("https://game.test");
    engine::SceneObject::Create("LoadingPool")->AddComponent<OutGame::LoadingObjectPool>();
  }
  void TearDown() override {
    platform::DeviceClock::Install(nullptr);
    LobbyShellTest::TearDown();
  }

  // Writes the device's records only and signs nobody in. The two flags pick the path of the start
  // button: not agreed leads to the terms, agreed without an account to the start dialog, and
  // agreed with account u1 to a login or, after SignIn, straight out of the title.
  void Account(bool agreed = true, bool stored = true) {
    banker->userRecord()->SetIsAgreedToS(agreed);
    if (stored) banker->userRecord()->SetUserAccount("u1", "s1");
  }
  // Fills the static user state as a finished login would, without any request. It outlives the
  // title object, so tests that loop over cases call User::Logout before the next one.
  static void SignIn(bool tutorialDone) {
    auto user = std::make_shared<Ostrel::Network::Models::EntityUser>();
    user->id = "u1";
    user->public_id = "P-123";
    User::ItemSource<Ostrel::Network::Models::EntityUser> users(user);
    User::RefreshUser(users);
    auto personal = std::make_shared<Ostrel::Network::Models::EntityUserPrivate>();
    personal->tutorial_done_flg = tutorialDone;
    User::ItemSource<Ostrel::Network::Models::EntityUserPrivate> privates(personal);
    User::RefreshUserPrivate(privates);
  }

  SceneTitle* MakeTitle() {
    engine::Ref<engine::SceneObject> source = engine::Resources::Load<engine::SceneObject>(SceneTitle::TEMPLATE_PATH);
    EXPECT_TRUE(source);
    engine::Instantiate(source.Get(), nullptr, false);
    // Gives null when the template did not produce a live title. The title's routine has not been
    // stepped yet at this point, so a caller can still look at the first state.
    return SceneTitle::IsExist() ? SceneTitle::Instance() : nullptr;
  }
  // Steps frames of 1/60 s, moving the device clock with them.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the step, so code run in that frame already sees the later time.
      // Sixty frames make about one second on both the device clock and the frame time.
      clock->Advance(platform::TimeSpan::FromTicks(platform::DateTime::kTicksPerSecond / 60));
      Step();
    }
  }
  // A title whose routine has reported ready, past the alert screen.
  SceneTitle* ReadyTitle() {
    // Marking the alert as already shown takes its three seconds out of the wait, which is why 30
    // frames are enough here. Account and SignIn belong before this call, because the routine
    // reads them on its way to ready.
    SceneTitle::SetIsAlertScreenDisplayed(true);
    SceneTitle* title = MakeTitle();
    for (int i = 0; i < 30 && !title->isTitleReady(); ++i) Frames(1);
    EXPECT_TRUE(title->isTitleReady());
    return title;
  }
  template <class T>
  static T* Find() {
    // Returns the first match, or null when there is none. Windows that are closing but not yet
    // destroyed are still found, so tests let frames pass before they expect null.
    for (auto* found : engine::FindObjectsOfType<T>()) return found;
    return nullptr;
  }
  void CloseAndSettle(BaseSystem::UI::QoWindow* window) {
    window->Close();
    Frames(60);
  }
  // The open message box (closed ones may linger).
  static CommonDialogue* OpenBox() {
    for (auto* box : engine::FindObjectsOfType<CommonDialogue>())
      if (!box->isClose()) return box;
    return nullptr;
  }
  // Button 0 declines or dismisses, and button 1 confirms in the boxes that ask a question, such
  // as quitting or replacing an account. The trailing 60 frames let the box close and its
  // follow-up run. A failed ASSERT here leaves this helper only; the calling test goes on.
  void Answer(int button) {
    Frames(30);  // a box takes its answer once open
    CommonDialogue* box = OpenBox();
    ASSERT_NE(box, nullptr);
    box->OnPress(button);
    Frames(60);
  }
  bool UserLoadingShown() const {
    return OutGame::LoadingObjectPool::Instance()->IsShow();
  }

  // GoogleTest builds a new fixture object for each test, so the clock, the start-up double and
  // the recorded posts start fresh every time, unlike the static state mentioned above.
  std::shared_ptr<platform::ManualDeviceClock> clock = std::make_shared<platform::ManualDeviceClock>();
  std::shared_ptr<TitleStartup> titleStartup = std::make_shared<TitleStartup>();
  std::shared_ptr<RecordingClient> http = std::make_shared<RecordingClient>();
  RecordBanker* banker = nullptr;
};

// --- the alert screen and the title routine ---------------------------------------------------

// Device seconds from the alert screen's first frame to the frame its fade began.
double AlertSecondsUntilFade(SceneTitle* title, platform::ManualDeviceClock& clock, const std::function<void(double)>& input) {
  // Elapsed time is taken before the clock advances, so the result is the time at which the fade's
  // frame began, not when it ended. Input is applied before the step, so a key pressed at a given
  // time is seen in that same frame.
  const platform::DateTime begin = clock.UtcNow();
  for (int i = 0; i < 400; ++i) {
    const double elapsed = static_cast<double>((clock.UtcNow() - begin).Ticks()) / platform::DateTime::kTicksPerSecond;
    input(elapsed);
    clock.Advance(platform::TimeSpan::FromTicks(platform::DateTime::kTicksPerSecond / 60));
    engine::FrameDriver::Step(1.0f / 60.0f);
    // The title root is hidden during the alert and switched on as the fade begins, which makes it
    // the marker for the fade.
    if (title->titleRoot()->ActiveSelf()) return elapsed;
  }
  // Reached after 400 frames, well past the three seconds of an alert without input. The negative
  // value fails the caller's lower bound instead of hanging the test.
  return -1;
}

TEST_F(TitleSceneTest, AKeyHeldInTheFirstSecondDoesNotSkipTheAlertAfterItTheFadeStartsThatFrame) {
  struct Case {
    const char* what;
    double holdFrom;  // device seconds after the alert's start; negative: never
    double fadeAtLeast, fadeAtMost;
  };
  const double frame = 1.0 / 60;
  // A key held from 0 s must wait out the first second, so its fade falls between 1.0 and 1.0 +
  // 2/60. A key held from 2 s acts at once. Without input the alert ends by itself at about 3 s.
  for (const Case& c : {Case{"held from the start", 0, 1.0, 1.0 + 2 * frame}, Case{"held from 2 s", 2.0, 2.0, 2.0 + 2 * frame},
                        Case{"no input", -1, 3.0 - frame, 3.0 + frame}}) {
    SCOPED_TRACE(c.what);
    // The previous case ended with the flag set, so it has to be cleared before the title is made
    // or no alert would show.
    SceneTitle::SetIsAlertScreenDisplayed(false);
    SceneTitle* title = MakeTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->titleRoot()->ActiveSelf());
    EXPECT_FALSE(title->logo()->ActiveSelf());
    EXPECT_TRUE(title->alertScreenGroup()->GetSceneObject()->ActiveSelf());
    bool pressed = false;
    const double fade = AlertSecondsUntilFade(title, *clock, [&](double elapsed) {
      if (c.holdFrom >= 0 && elapsed >= c.holdFrom && !pressed) {
        engine::Input::PressKey(engine::KeyCode::A);
        pressed = true;
      }
    });
    EXPECT_GE(fade, c.fadeAtLeast);
    EXPECT_LE(fade, c.fadeAtMost);
    EXPECT_FLOAT_EQ(title->alertScreenGroup()->Alpha(), 1.0f) << "the first fade frame is still opaque";
    Frames(40);
    EXPECT_FALSE(title->alertScreenGroup()->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(title->logo()->ActiveSelf());
    EXPECT_TRUE(SceneTitle::isAlertScreenDisplayed());
    // Key state is global to the engine; a key left down would turn the next case into one that is
    // held from the start.
    if (pressed) engine::Input::ReleaseKey(engine::KeyCode::A);
    engine::Destroy(title->GetSceneObject());
    // The title is reached as a single instance, so the old one must really be gone before the
    // next case makes another.
    Step(2);
  }
}

TEST_F(TitleSceneTest, ASecondVisitShowsNoAlertScreen) {
  SceneTitle::SetIsAlertScreenDisplayed(true);
  SceneTitle* again = MakeTitle();
  EXPECT_TRUE(again->titleRoot()->ActiveSelf()) << "the template's state stands";
  EXPECT_FALSE(again->alertScreenGroup()->GetSceneObject()->ActiveSelf());
  Frames(5);
  EXPECT_TRUE(again->isTitleReady()) << "no alert screen on a second visit";
}

TEST_F(TitleSceneTest, TheTitleBringsTheRemindersKeeperIntoBeingBeforeStartUpIsReadyAndItOutlivesTheTitle) {
  // Start-up is held back so that the title cannot become ready, which proves the reminders keeper
  // does not wait for it. The keeper appears on the first frame, and its own start makes the
  // notification manager by the second.
  startup->ready = false;
  EXPECT_FALSE(Utility::LocalNotification::IsExist());
  SceneTitle* title = MakeTitle();
  Frames(1);
  EXPECT_TRUE(Utility::LocalNotification::IsExist());
  EXPECT_FALSE(title->isTitleReady());
  Frames(1);
  EXPECT_NE(VyNotification::NotificationManager::instance(), nullptr) << "its start made the device's manager";
  startup->ready = true;
  engine::Destroy(title->GetSceneObject());
  Frames(1);
  EXPECT_TRUE(Utility::LocalNotification::IsExist());
}

TEST_F(TitleSceneTest, TheTutorialDecidesTheAssetLoadAndTheUserId) {
  struct Case {
    bool tutorialDone;
    int loads;
    bool idShown;
  };
  for (const Case& c : {Case{false, 0, false}, Case{true, 1, true}}) {
    SCOPED_TRACE(c.tutorialDone);
    // The same start-up double serves both cases, so its count has to start again from 0.
    titleStartup->loads = 0;
    Account();
    SignIn(c.tutorialDone);
    SceneTitle* title = ReadyTitle();
    EXPECT_EQ(titleStartup->loads, c.loads);
    EXPECT_EQ(title->userIdText()->GetSceneObject()->ActiveSelf(), c.idShown);
    // The player sees the public id, P-123, not the internal account id u1 that SignIn also sets.
    if (c.idShown) EXPECT_EQ(title->userIdText()->GetText(), "P-123");
    EXPECT_EQ(title->versionText()->GetText(), "1.2.3");
    EXPECT_EQ(title->tutorialHideObjects()[0]->ActiveSelf(), c.tutorialDone);
    engine::Destroy(title->GetSceneObject());
    Step();
    User::Logout();
  }
}

TEST_F(TitleSceneTest, TheLoginWaitEndsWhenStartUpsLoginHasFinishedWhateverItsOutcome) {
  Account();
  // Holds the title's routine at its login wait. The start button is live during that wait, so an
  // interactable button does not mean that the title is ready.
  titleStartup->loginFinished = false;
  SceneTitle::SetIsAlertScreenDisplayed(true);
  SceneTitle* title = MakeTitle();
  Frames(20);
  EXPECT_FALSE(title->isTitleReady()) << "start-up's login still runs";
  EXPECT_TRUE(title->startButton()->Interactable());
  titleStartup->loginFinished = true;  // and failed: nobody is signed in
  Frames(2);
  EXPECT_TRUE(title->isTitleReady());
  // The scene changer is told once that the title is ready, although many frames pass before and
  // after.
  EXPECT_EQ(changer->readies, 1);
}

// --- the start button ---------------------------------------------------------------------------

TEST_F(TitleSceneTest, PressesBeforeTheTitleIsReadyCountForNothing) {
  Account();
  SceneTitle* title = MakeTitle();
  Frames(2);
  title->OnClickStart();
  EXPECT_TRUE(changer->changes.empty());
  EXPECT_EQ(http->posts.size(), 0u);
}

TEST_F(TitleSceneTest, TwoQuickStartsAfterAFailedStartUpLoginRunOneLogin) {
  // An account is stored but nobody is signed in, which is the state after a start-up login that
  // ended without success. The start button then runs a login of its own.
  Account();
  SceneTitle* title = ReadyTitle();
  title->OnClickStart();
  Frames(1);
  // The first login request is never answered, so it is still open when this press comes. The
  // press must find it running and send no second one.
  title->OnClickStart();
  Frames(1);
  EXPECT_EQ(http->CountOf("users/login"), 1);
  EXPECT_TRUE(title->isLoginRunning());
  EXPECT_TRUE(changer->changes.empty());
}

TEST_F(TitleSceneTest, ASignedInPlayerLeavesForTheSceneTheBundlesAndTheTutorialChoose) {
  struct Case {
    bool tutorialDone;
    bool bundleMissing;
    const char* next;
  };
  // The base camp needs both a finished tutorial and no missing bundle. An unfinished tutorial
  // leads to the downloader even when nothing is missing, as the third case shows.
  for (const Case& c : {Case{true, false, "SceneBaseCamp"}, Case{true, true, "SceneAssetDownloader"},
                        Case{false, false, "SceneAssetDownloader"}}) {
    SCOPED_TRACE(c.next + std::string(c.bundleMissing ? " missing" : ""));
    std::vector<engine::AssetBundleManifest::Entry> entries;
    // The entry names a bundle that the device does not have, so one entry is enough to make the
    // download necessary.
    if (c.bundleMissing) entries.push_back({"title/missing.bundle", {}, std::string(64, 'b'), {}});
    engine::AssetBundleManifest manifest(entries);
    AssetBundles::AssetBundleManager::SetAssetBundleManifestObject(&manifest);
    changer->changes.clear();
    Account();
    SignIn(c.tutorialDone);
    SceneTitle* title = ReadyTitle();
    title->OnClickStart();
    // No frame passes between the two presses, so the first one must block the second within the
    // call itself and not on a later update.
    title->OnClickStart();
    ASSERT_EQ(changer->changes.size(), 1u) << "the title is left once";
    EXPECT_EQ(changer->changes[0], (OutGame::testing::ChangerLog::Change{c.next, 1.0f, true}));
    EXPECT_FALSE(title->startButton()->Interactable());
    // The manifest is a local handed over by address, so the manager has to let go of it before
    // this case's scope ends.
    AssetBundles::AssetBundleManager::SetAssetBundleManifestObject(nullptr);
    engine::Destroy(title->GetSceneObject());
    Step();
    User::Logout();
  }
}

TEST_F(TitleSceneTest, StartGameWithADialogOnTheBackdropDoesNothing) {
  Account();
  SignIn(true);
  SceneTitle* title = ReadyTitle();
  // The kind of panel does not matter; what counts is that an open window registers with the
  // backdrop, which StartGame checks first.
  auto* panel = OutGame::OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>("OptionPanel", OutGame::OutGameManager::overlayCanvas());
  panel->Open();
  Frames(30);
  ASSERT_TRUE(BaseSystem::UI::OutOfWindow::Instance()->IsWindowExist());
  title->StartGame();
  EXPECT_TRUE(changer->changes.empty());
  // The refused start must leave the button live, or the player could not start after closing the
  // panel.
  EXPECT_TRUE(title->startButton()->Interactable());
}

TEST_F(TitleSceneTest, TermsClosedWithoutAgreeingRemindAgreeingLeadsToTheStartDialog) {
  Account(/*agreed=*/false, /*stored=*/false);
  SceneTitle* title = ReadyTitle();
  title->OnClickStart();
  auto* terms = Find<OutGame::ToSDialogue>();
  ASSERT_NE(terms, nullptr);
  EXPECT_EQ(terms->GetTransform()->Parent() == title->canvas() || terms->GetTransform()->IsChildOf(OutGame::OutGameManager::overlayCanvas()), true);
  Frames(30);
  // Closing is not agreeing: the record stays unchanged and a reminder box opens. It has to be
  // answered before the start button is tried again.
  CloseAndSettle(terms);
  ASSERT_NE(OpenBox(), nullptr) << "the reminder";
  EXPECT_FALSE(banker->userRecord()->isAgreedToS());
  Answer(0);

  title->OnClickStart();
  terms = Find<OutGame::ToSDialogue>();
  ASSERT_NE(terms, nullptr);
  Frames(30);
  // Agreeing writes the record and runs the start again by itself. With the terms settled and no
  // account stored, that second run ends at the start dialog without another press.
  terms->OnClickAgree();
  Frames(60);
  EXPECT_TRUE(banker->userRecord()->isAgreedToS());
  EXPECT_NE(Find<OutGame::StartDialogue>(), nullptr) << "the start ran again";
}

TEST_F(TitleSceneTest, ANewGameWithAQualityStartsTheGameWithoutOneNothingHappens) {
  Account(true, false);
  SceneTitle* title = ReadyTitle();
  // 0 comes first because it must leave the title usable for another round, while 2 leaves the
  // title. The single scene change after the loop therefore belongs to 2 and shows that 0 caused
  // none.
  for (int select : {0, 2}) {
    SCOPED_TRACE(select);
    title->OnClickStart();
    auto* start = Find<OutGame::StartDialogue>();
    ASSERT_NE(start, nullptr);
    Frames(30);
    start->OnClickNewGame();
    // Both buttons are pressed before the dialog has closed; the first choice must stand, or a new
    // game could turn into a migration on the way out.
    start->OnClickContinue();
    EXPECT_TRUE(start->isNewGame());
    EXPECT_FALSE(start->isMigration()) << "the first choice is the one kept";
    Frames(60);
    auto* graphic = Find<OutGame::StartGraphicDialog>();
    ASSERT_NE(graphic, nullptr);
    Frames(30);
    graphic->OnClickButton(select);
    Frames(60);
  }
  ASSERT_EQ(changer->changes.size(), 1u);
  EXPECT_EQ(changer->changes[0].scene, "SceneAssetDownloader");
  EXPECT_EQ(http->posts.size(), 0u) << "a new game does not fetch the transfer page";
}

// --- the graphics choice --------------------------------------------------------------------------

TEST_F(TitleSceneTest, TheGraphicsChoiceWritesTheOptionRecord) {
  struct Case {
    int select;
    const char* device;
    bool noticeBefore;
    data::record::ResolutionRecord resolution;
    data::record::ShadowMode shadow;
    bool screenEffect;
  };
  using data::record::OptionItemRecord;
  using R = data::record::ResolutionRecord;
  using S = data::record::ShadowMode;
  // Choice 1 gives high resolution and detailed shadows, with the screen effect switched off on a
  // model from the low-spec list. Choice 2 gives the low settings on any of the models used here.
  // The two cases with a different notice flag show that the choice does not overwrite it.
  for (const Case& c : {Case{1, "PHONE-9", true, R::high, S::Detail, true}, Case{1, "LOWSPEC-01", true, R::high, S::Detail, false},
                        Case{2, "PHONE-9", true, R::Low, S::Simple, false}, Case{2, "PHONE-9", false, R::Low, S::Simple, false}}) {
    SCOPED_TRACE(std::to_string(c.select) + c.device);
    engine::SystemInfo::SetDeviceModel(c.device);
    // A reference into the live record, so the checks below read what SetOption wrote without
    // fetching the data again.
    auto& options = banker->optionRecord()->Data();
    // Each case starts from default options, otherwise values left by the case before could
    // satisfy the checks.
    options.Reset();
    options.SetOptionItemFlag(OptionItemRecord::Notice, c.noticeBefore);
    auto* dialog = OutGame::OutGameManager::InstantiateTemplate<OutGame::StartGraphicDialog>(
        OutGame::TEMPLATE_TYPE::StartGraphicDialogue, OutGame::OutGameManager::overlayCanvas());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->nameList(), nullptr) << "the low-spec list comes with the template";
    dialog->SetOption(c.select);
    EXPECT_EQ(options.ResolutionFlag(), c.resolution);
    EXPECT_EQ(options.ShadowMode(), c.shadow);
    EXPECT_EQ(options.GetOptionItemFlag(OptionItemRecord::ScreenEffect), c.screenEffect);
    EXPECT_EQ(options.GetOptionItemFlag(OptionItemRecord::Notice), c.noticeBefore) << "the notice bit stays";
    engine::Destroy(dialog->GetSceneObject());
    Step();
  }
  // Choice 0 stands for no quality chosen. A copy taken beforehand is compared as a whole, so a
  // change to any option would show, not just to the ones listed above.
  auto before = banker->optionRecord()->CloneRecordData();
  auto* dialog = OutGame::OutGameManager::InstantiateTemplate<OutGame::StartGraphicDialog>(
      OutGame::TEMPLATE_TYPE::StartGraphicDialogue, OutGame::OutGameManager::overlayCanvas());
  dialog->SetOption(0);
  EXPECT_EQ(banker->optionRecord()->CloneRecordData(), before);
  EXPECT_EQ(dialog->select(), 0);
}

// --- the back key ------------------------------------------------------------------------------------

TEST_F(TitleSceneTest, TheBackKeyGoesToTheMenuThenTheDialogThenAsksToQuit) {
  Account();
  SceneTitle* title = MakeTitle();
  SceneTitle::SetIsAlertScreenDisplayed(true);
  title->SetBackButton();
  EXPECT_EQ(OpenBox(), nullptr) << "before the start button is live nothing happens";
  for (int i = 0; i < 200 && !title->isTitleReady(); ++i) Frames(1);

  auto* menu = OutGame::TitleMenuDialog::Create(nullptr, nullptr);
  ASSERT_NE(menu, nullptr);
  Frames(30);
  title->SetBackButton();
  Frames(60);
  // Null means the menu was destroyed after closing, not merely hidden.
  EXPECT_EQ(Find<OutGame::TitleMenuDialog>(), nullptr) << "the menu closed and went";

  auto* panel = OutGame::OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>("OptionPanel", OutGame::OutGameManager::overlayCanvas());
  panel->Open();
  Frames(30);
  title->SetBackButton();
  Frames(60);
  EXPECT_FALSE(BaseSystem::UI::OutOfWindow::Instance()->IsWindowExist());
  // The press that closed the panel must not also raise the quit question.
  EXPECT_EQ(OpenBox(), nullptr);

  title->SetBackButton();
  ASSERT_NE(OpenBox(), nullptr);
  // Button 0 turns quitting down, and the question can be asked again; button 1 then quits.
  Answer(0);
  EXPECT_FALSE(engine::Application::IsQuitting());
  title->SetBackButton();
  Answer(1);
  EXPECT_TRUE(engine::Application::IsQuitting());
}

// --- the transfer pages --------------------------------------------------------------------------------

TEST_F(TitleSceneTest, TheQueryPercentEncodesKeysAndValuesInTheFormsOrder) {
  ApiCore::FormTable form = ApiCore::FormTable::object();
  form["proto_ver"] = "1.0";
  form["asset ver"] = "a&b=c/d";
  form["request_time"] = 17;
  // Letters, digits and the characters - . _ ~ pass unchanged, everything else becomes % and two
  // hex digits per byte. So the space turns into %20, & into %26, = into %3D and / into %2F. The
  // number 17 is written as plain text, and fields keep the order in which they were added.
  EXPECT_EQ(TransferPageAddress::BuildQuery(form), "?proto_ver=1.0&asset%20ver=a%26b%3Dc%2Fd&request_time=17");
  // An empty form adds not even the question mark, so the address stays as it is.
  EXPECT_EQ(TransferPageAddress::BuildQuery(ApiCore::FormTable::object()), "");
  // Encoding works on bytes, so a letter that takes two bytes in UTF-8 becomes two escapes.
  EXPECT_EQ(TransferPageAddress::PercentEncode("~-._\xc3\xa9"), "~-._%C3%A9");
}

TEST_F(TitleSceneTest, PagesComeOnlyFromTheConfiguredServerOverHttpsOutsideDevelopment) {
  struct Case {
    const char* base;
    bool development;
    bool allowed;
  };
  for (const Case& c : {Case{"https://game.test", false, true}, Case{"https://GAME.test:8443/", false, true},
                        Case{"http://game.test", false, false}, Case{"http://game.test", true, true},
                        Case{"https://evil.test", false, false}, Case{"https://game.test@evil.test", false, false},
                        Case{"https://evil.test/?game.test", false, false}, Case{"", false, false}}) {
    SCOPED_TRACE(c.base);
    // Works on a copy, so the configured game server stays in place while only the build flag
    // differs between cases.
    app::ApplicationEnvironment environment = *app::ApplicationEnvironment::Instance();
    environment.IsDevelopmentBuild = c.development;
    app::ApplicationEnvironment::SetInstance(environment);
    EXPECT_EQ(TransferPageAddress::IsAllowedBase(c.base), c.allowed);
  }
}

TEST_F(TitleSceneTest, TheTransferPageIsPostedWithTheCommonHeadersAndShownInlineWithAuthOnlyWhileOpen) {
  // The form is shared by all requests and static, so it is emptied first. That makes proto_ver
  // the first field, which the address check below depends on.
  ApiCore::Api<>::CommonForm() = ApiCore::FormTable::object();
  ApiCore::Api<>::CommonForm()["proto_ver"] = "p 1";
  ApiCore::Api<>::CommonHeaders().Set("X-Test", "yes");
  Account(true, false);
  SceneTitle* title = ReadyTitle();
  int codes = 0;
  EXPECT_FALSE(OutGame::TransferCommand::onExecute()) << "no handler before any page";

  title->StartMigration();
  // rfind with position 0 returning 0 is a starts-with test, so fields that follow proto_ver in
  // the query do not matter.
  ASSERT_EQ(http->posts.size(), 1u);
  EXPECT_EQ(http->posts[0].url.rfind("https://game.test/game_server/html/transfers/load?proto_ver=p%201", 0), 0u)
      << http->posts[0].url;
  EXPECT_EQ(http->posts[0].headers.Get("X-Test"), "yes");
  EXPECT_TRUE(UserLoadingShown());
  http->posts[0].request->done = true;
  http->posts[0].request->error = "";
  const std::string html = "<html>transfer</html>";
  http->posts[0].request->data.assign(html.begin(), html.end());
  Frames(2);
  OutGame::CommonWebViewPanel* panel = title->migrationWebView();
  ASSERT_NE(panel, nullptr);
  // The handler is installed along with the page, because the page is what hands over a transfer
  // code.
  EXPECT_TRUE(OutGame::TransferCommand::onExecute());
  (void)codes;

  CloseAndSettle(panel);
  EXPECT_FALSE(OutGame::TransferCommand::onExecute()) << "the handler goes with the page";
  // A code that arrives after the page was closed finds no handler, so it must not start an
  // account transfer. The page's own request does not contain "load.json" and so is not counted.
  OutGame::TransferCommand late;
  late.transferCode = "LATE";
  late.Execute(nullptr);
  Frames(2);
  EXPECT_EQ(http->CountOf("transfers/load.json"), 0);
}

TEST_F(TitleSceneTest, TheSettingsPageIsPostedWithTheCommonHeadersAndShownInlineWithNoAuthHandler) {
  ApiCore::Api<>::CommonForm() = ApiCore::FormTable::object();
  ApiCore::Api<>::CommonForm()["proto_ver"] = "p 1";
  ApiCore::Api<>::CommonHeaders().Set("X-Test", "yes");
  Account(true, true);
  SignIn(true);
  SceneTitle* title = ReadyTitle();

  // The settings page goes through the same fetch as the transfer page but to the save address,
  // for a player who already has an account.
  title->OnClickMigrationButton();
  ASSERT_EQ(http->posts.size(), 1u);
  EXPECT_EQ(http->posts[0].url.rfind("https://game.test/game_server/html/transfers/save?proto_ver=p%201", 0), 0u)
      << http->posts[0].url;
  EXPECT_EQ(http->posts[0].headers.Get("X-Test"), "yes");
  EXPECT_TRUE(UserLoadingShown());
  const std::string html = "<html>settings</html>";
  http->posts[0].request->data.assign(html.begin(), html.end());
  http->posts[0].request->error = "";
  http->posts[0].request->done = true;
  Frames(2);

  EXPECT_FALSE(UserLoadingShown());
  OutGame::CommonWebViewPanel* panel = Find<OutGame::CommonWebViewPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->title()->GetText(), QoTextExtentions::ID2Text::ToText("e_migration_setting"));
  ASSERT_NE(panel->WebView(), nullptr);
  ASSERT_NE(panel->WebView()->detailView(), nullptr);
  EXPECT_EQ(panel->WebView()->detailView()->Html(), html) << "the page is shown inline, not fetched again";
  EXPECT_EQ(title->migrationWebView(), nullptr) << "only the transfer page is the title's";
  EXPECT_FALSE(OutGame::TransferCommand::onExecute()) << "the settings page hands no code back";
  // The count is still 1 after the panel is up: the web view was given the HTML that was fetched,
  // and the page caused no second request.
  EXPECT_EQ(http->posts.size(), 1u);
}

// The handler is static while the title is not. If it stayed behind, a later transfer command
// would call into a destroyed title.
TEST_F(TitleSceneTest, TheAuthHandlerGoesWithTheTitle) {
  Account(true, false);
  SceneTitle* title = ReadyTitle();
  title->StartMigration();
  ASSERT_EQ(http->posts.size(), 1u);
  http->posts[0].request->done = true;
  http->posts[0].request->error = "";
  Frames(2);
  ASSERT_TRUE(OutGame::TransferCommand::onExecute());
  engine::Destroy(title->GetSceneObject());
  Step();
  EXPECT_FALSE(OutGame::TransferCommand::onExecute());
}

TEST_F(TitleSceneTest, AFailedPageFetchShowsItsErrorAndReleasesTheOverlay) {
  struct Case {
    bool transfer;
    const char* base;
  };
  Account(true, false);
  SceneTitle* title = ReadyTitle();
  // Three ways to fail with the same title: the transfer page cannot be loaded, the settings page
  // cannot be loaded, and an address that is turned down before any request is made.
  for (const Case& c : {Case{true, "https://game.test"}, Case{false, "https://game.test"}, Case{true, "http://game.test"}}) {
    SCOPED_TRACE(std::string(c.base) + (c.transfer ? " load" : " save"));
    ApiCore::Api<>::SetBaseURL(c.base);
    // Clearing the list makes posts[0] the request of the current case.
    http->posts.clear();
    if (c.transfer)
      title->StartMigration();
    else
      title->OnClickMigrationButton();
    if (std::string(c.base).starts_with("https")) {
      ASSERT_EQ(http->posts.size(), 1u);
      EXPECT_NE(http->posts[0].url.find(c.transfer ? "transfers/load" : "transfers/save"), std::string::npos);
      http->posts[0].request->done = true;
      http->posts[0].request->error = "couldn't connect";
      Frames(2);
    } else {
      EXPECT_TRUE(http->posts.empty()) << "nothing is fetched from an address pages may not come from";
    }
    // Each failure must end in the same state, with the loading overlay gone, no panel and an
    // error box, or the next case could not start from a usable title.
    EXPECT_FALSE(UserLoadingShown());
    EXPECT_EQ(title->migrationWebView(), nullptr);
    ASSERT_NE(OpenBox(), nullptr);
    // The box has to go before the next case, since OpenBox would otherwise find this one and hide
    // a missing error there.
    Answer(0);
  }
}

// A transfer reply: the account the code stands for.
void AnswerTransfer(RecordingClient& http, const std::string& userId) {
  ASSERT_FALSE(http.posts.empty());
  auto& request = *http.posts.back().request;
  const std::string body = R"({"error_code":0,"message":{"user_id":")" + userId + R"(","secret":"sec-)" + userId + R"("}})";
  request.data.assign(body.begin(), body.end());
  request.headers.Set("Content-Type", "application/json");
  request.error = "";
  request.done = true;
}

TEST_F(TitleSceneTest, ATransferredAccountIsStoredThenTheSuccessBoxReturnsToTheTitle) {
  Account(true, false);
  SceneTitle* title = ReadyTitle();
  // Starts where the web page would hand its code over, so no page is fetched and the one post is
  // the account request itself.
  title->OnTransferCodeFetched("CODE-1");
  EXPECT_TRUE(UserLoadingShown());
  Frames(2);
  ASSERT_EQ(http->CountOf("transfers/load"), 1);
  AnswerTransfer(*http, "u-new");
  Frames(5);
  // No account was stored, so there is nothing to replace and the new one is written without a
  // question. The record and the static user must agree, since both are read later.
  EXPECT_EQ(banker->userRecord()->userId(), "u-new");
  EXPECT_EQ(banker->userRecord()->password(), "sec-u-new");
  EXPECT_EQ(User::id(), "u-new");
  EXPECT_EQ(banker->interruptDescriptionReadRecord()->readIdList(), (std::vector<std::int32_t>{101, 102}));
  EXPECT_FALSE(UserLoadingShown());
  ASSERT_NE(OpenBox(), nullptr);
  // The account is already stored here, but the title is left only after the player has dismissed
  // the success box.
  EXPECT_TRUE(changer->changes.empty());
  Answer(0);
  ASSERT_EQ(changer->changes.size(), 1u);
  EXPECT_EQ(changer->changes[0], (OutGame::testing::ChangerLog::Change{"ReturnToTitle", 1.0f, false}));
}

TEST_F(TitleSceneTest, ATransferReplacesAStoredAccountOnlyWithThePlayersWord) {
  Account(true, true);  // u1 is on the device
  SceneTitle* title = ReadyTitle();
  // The refusal runs first: it must leave u1 in place, so that the second round again meets a
  // stored account and asks again.
  for (int answer : {0, 1}) {
    SCOPED_TRACE(answer);
    title->OnTransferCodeFetched("CODE-2");
    Frames(2);
    AnswerTransfer(*http, "u-other");
    Frames(5);
    EXPECT_EQ(banker->userRecord()->userId(), "u1") << "not before the answer";
    // The overlay is released before the question, because the player has to be able to press its
    // buttons.
    EXPECT_FALSE(UserLoadingShown());
    Answer(answer);
    Frames(5);
    EXPECT_EQ(banker->userRecord()->userId(), answer == 1 ? "u-other" : "u1");
    // Only an accepted transfer ends with a success box; after a refusal there is nothing more to
    // answer.
    if (answer == 1) Answer(0);  // the success box
  }
}

// --- the title menu --------------------------------------------------------------------------------------

TEST_F(TitleSceneTest, TheMovieIgnoresTheBackKeyWhileFadingInAndStopsOnIt) {
  auto* menu = OutGame::TitleMenuDialog::Create(nullptr, nullptr);
  ASSERT_NE(menu, nullptr);
  Frames(30);
  // With the fake the movie cannot end by itself, so the stop seen below can come only from the
  // back key.
  auto* movie = UseFakeMovie(menu);
  menu->OnTapMenu(static_cast<int>(OutGame::TitleMenuDialog::TitleMenuCategry::Movie));
  Frames(2);
  // Two frames after the tap the menu is still fading to black, and the movie has not begun. The
  // back key has nothing to stop yet and must not close the menu either.
  ASSERT_TRUE(menu->isPreFading());
  menu->OnPressBackKey();
  EXPECT_TRUE(menu->isOpen()) << "ignored during the fade before the movie";
  Frames(40);
  ASSERT_TRUE(menu->isVideoPlaying());
  EXPECT_TRUE(movie->playing);
  menu->OnPressBackKey();
  EXPECT_FALSE(movie->playing);
  EXPECT_FALSE(menu->isVideoPlaying());
  // Running covers the whole sequence including both fades, while playing covers the clip alone.
  // The two therefore differ for as long as the black back is fading out.
  EXPECT_TRUE(menu->isMovieRunning()) << "the black back fades out";
  Frames(40);
  EXPECT_FALSE(menu->isMovieRunning());
  EXPECT_FALSE(menu->videoBack()->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(menu->isOpen()) << "the menu stays";
}

TEST_F(TitleSceneTest, TheTemplatesMoviePlaysItsClipOnTheCamerasNearPlaneAndEndsAfterItsLength) {
  auto* menu = OutGame::TitleMenuDialog::Create(nullptr, nullptr);
  ASSERT_NE(menu, nullptr);
  Frames(30);
  auto* video = menu->GetTransform()->Find("VideoPlayer")->GetSceneObject()->GetComponent<engine::VideoPlayer>();
  ASSERT_NE(video, nullptr);
  // The player receives a raw pointer, so this owner has to live until the end of the test.
  auto clip = std::make_unique<engine::VideoClip>("intro", 1.0);
  video->SetClip(clip.get());
  menu->OnTapMenu(static_cast<int>(OutGame::TitleMenuDialog::TitleMenuCategry::Movie));
  // Waits for the fade and the preparation, for one second at most; the ASSERT after it catches a
  // movie that never starts.
  for (int i = 0; i < 60 && !video->IsPlaying(); ++i) Frames(1);
  ASSERT_TRUE(video->IsPlaying());
  EXPECT_TRUE(menu->isVideoPlaying());
  // The movie is drawn straight by the camera and the template's target texture is let go,
  // otherwise the picture would go to a texture.
  EXPECT_EQ(video->RenderMode(), engine::VideoRenderMode::CameraNearPlane);
  EXPECT_EQ(video->TargetTexture(), nullptr);
  // 90 frames are 1.5 s, longer than the clip's one second, so the end must have been reported
  // without any key press.
  Frames(90);
  EXPECT_FALSE(menu->isVideoPlaying()) << "the clip played out";
  for (int i = 0; i < 60 && menu->isMovieRunning(); ++i) Frames(1);
  EXPECT_FALSE(menu->isMovieRunning());
  EXPECT_TRUE(menu->isOpen());
}

TEST_F(TitleSceneTest, AMovieWithoutAClipEndsAtOnce) {
  auto* menu = OutGame::TitleMenuDialog::Create(nullptr, nullptr);
  Frames(30);
  // Without a clip no end would ever be reported, so the menu has to finish the sequence by itself
  // instead of waiting for one.
  UseFakeMovie(menu)->clip = false;
  menu->OnTapMenu(static_cast<int>(OutGame::TitleMenuDialog::TitleMenuCategry::Movie));
  Frames(80);
  EXPECT_FALSE(menu->isMovieRunning());
}

TEST_F(TitleSceneTest, SupportOpensOverTheMenuClearCacheClosesItOnceOpen) {
  auto* menu = OutGame::TitleMenuDialog::Create(nullptr, nullptr);
  Frames(30);
  menu->OnTapMenu(static_cast<int>(OutGame::TitleMenuDialog::TitleMenuCategry::Support));
  Frames(30);
  auto* support = Find<OutGame::SupportPanel>();
  ASSERT_NE(support, nullptr);
  EXPECT_TRUE(menu->isOpen());
  // Opening the panel asks for the player's details once. The request stays unanswered, and the
  // panel's buttons must still work without a reply.
  EXPECT_EQ(http->CountOf("users/detail"), 1);
  support->OnClickCopy();
  support->OnClickDecide();
  // Support is closed first so that the cache panel is opened from the menu alone.
  CloseAndSettle(support);

  menu->OnTapMenu(static_cast<int>(OutGame::TitleMenuDialog::TitleMenuCategry::ClearCache));
  // The menu may be destroyed during the next frames, and a raw pointer would then dangle. The
  // reference tests false once its object is gone, so both a closed and a destroyed menu count as
  // closed.
  engine::Ref<OutGame::TitleMenuDialog> live(menu);
  Frames(60);
  ASSERT_NE(Find<OutGame::ClearCachePanel>(), nullptr);
  EXPECT_TRUE(!live || live->isClose()) << "the menu closes once the panel has opened";
}

}  // namespace
