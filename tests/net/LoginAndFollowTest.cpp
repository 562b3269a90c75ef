// Signing in with the stored account and the once-per-process boot call over loopback, the
// follow routines, and the friend-list views of the friend records.
#include <gtest/gtest.h>

#include "app/InputController.h"
#include "data/records/RecordBanker.h"
#include "net/gameserver/ApplicationLaunchInfo.h"
#include "net/gameserver/TutorialSeed.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserPrivate.h"
#include "net/gameserver/UserLogin.h"
#include "net/lists/API.h"
#include "net/lists/FriendUser.h"
#include "net/models/EntityFriendFollowLogUser.h"
#include "net/models/EntityFriendFollowUser.h"
#include "net/models/EntityFriendRankingUser.h"
#include "net/models/EntityFriendUser.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserDetail.h"
#include "net/player/User.h"
#include "tests/net/GameServerFixture.h"

namespace {

using nlohmann::ordered_json;
using Ostrel::Network::ApplicationLaunchInfo;
using Ostrel::Network::User;
using Ostrel::Network::UserLogin;
using test_support::ScriptedReply;
using namespace gameservertest;
using namespace Ostrel::Network::Models;
using Wrappers::FriendUser;

// The paths are written with the .mpac ending that the requests arrive with. Count compares a path
// as a whole, so a different ending or a trailing slash would count as zero and script nothing for
// the call.
const std::string kLogin = "/game_server/api/users/login.mpac";
const std::string kBoot = "/game_server/api/actions/boot.mpac";

// Runs the login and follow routines on the lobby's host against a scripted loopback server. A
// test stores its account through banker, scripts the replies, drives the routine with RunRoutine
// and then looks at the recorded requests and at User.
class LoginTest : public GameServerTest {
 protected:
  // The base set-up comes first, and the player state is installed before a test can start a
  // login, because the login reply is expected to fill that state.
  void SetUp() override {
    GameServerTest::SetUp();
    User::Install();
    banker = data::record::RecordBanker::Instance();
  }

  // Starts the routine and steps the engine until the routine ends. The limit is wall-clock time,
  // not a number of frames, since the replies come over a real socket. False means the time ran
  // out, so callers wrap the call in ASSERT_TRUE and don't go on to read a result that was never
  // delivered.
  bool RunRoutine(engine::Routine routine, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    engine::RoutineHandle handle = lobby->host->StartRoutine(std::move(routine));
    auto until = std::chrono::steady_clock::now() + limit;
    // The handle is asked before the first Step, so a routine that finishes inside StartRoutine
    // gives true without a frame being run.
    while (handle.IsRunning()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::size_t Count(const std::string& path) const {
    std::size_t n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& request : server.Requests()) n += request.path == path;
    return n;
  }

  // Builds a login reply for player u1 who holds character 1. The additional pair of braces after
  // "characters" makes the value an array with one object in it; with one pair fewer it would
  // become a plain object.
  static ScriptedReply LoginReply(int code = 0) {
    return ScriptedReply::MsgPack(
        {{"error_code", code},
         {"message", {{"user", {{"id", "u1"}}}, {"characters", {{{"user_id", "u1"}, {"mst_character_id", 1}}}}}}});
  }

  data::record::RecordBanker* banker = nullptr;
};

TEST_F(LoginTest, WithoutAStoredAccountNothingIsSent) {
  // An optional tells three outcomes apart: not called, called with true and called with false. An
  // empty optional does not equal false, so the check below also proves that the callback ran.
  std::optional<bool> result;
  ASSERT_TRUE(RunRoutine(UserLogin::Login(lobby->host.Get(), [&](bool ok) { result = ok; })));
  EXPECT_EQ(result, false);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(LoginTest, TheStoredAccountSignsInAndTheReplyFillsThePlayerState) {
  banker->userRecord()->SetUserAccount("u1", "s3cret");
  // The favourite character set here must turn up in the login request as character_ids, which is
  // [3] below.
  banker->favoriteRecord()->UpdateFavoriteData({3});
  ApplicationLaunchInfo::SetDeviceUniqueIdentifier("device-1");
  ApplicationLaunchInfo::SetBootType(2);
  // The launch data is static and must be set before the login starts. Boot type 2 and
  // notification id 77 are expected back as type and id of the boot request.
  ApplicationLaunchInfo::SetNotificationInfo(R"({"notificationId": 77})");
  server.Script(kLogin, LoginReply());
  server.Always(kBoot, ScriptedReply::MsgPack({{"error_code", 0}}));
  std::optional<bool> result;
  ASSERT_TRUE(RunRoutine(UserLogin::Login(lobby->host.Get(), [&](bool ok) { result = ok; })));
  EXPECT_EQ(result, true);
  // An ASSERT, because the lines below index requests 0 and 1. It also fixes the order: the login
  // goes out first and the boot call follows it.
  ASSERT_EQ(server.RequestCount(), 2u);
  const auto login = server.Requests()[0].JsonBody()["message"];
  EXPECT_EQ(login["user_id"], "u1");
  EXPECT_EQ(login["secret"], "s3cret");
  EXPECT_EQ(login["os_name"], "android");
  EXPECT_EQ(login["platform_user_id"], "device-1");
  EXPECT_EQ(login["character_ids"], ordered_json::array({3}));
  const auto boot = server.Requests()[1].JsonBody()["message"];
  EXPECT_EQ(boot["type"], 2);
  EXPECT_EQ(boot["id"], 77);
  EXPECT_TRUE(User::isLoggedIn());
  // Character 1 comes from the characters array of LoginReply, so finding it shows that the reply
  // body was stored and not just its error code.
  EXPECT_TRUE(User::FindCharacter(1));
  EXPECT_TRUE(UserLogin::GetIsCalledBootAPI());
}

TEST_F(LoginTest, TheBootCallGoesOutOncePerProcessAfterItFirstSucceeds) {
  banker->userRecord()->SetUserAccount("u1", "s3cret");
  server.Always(kLogin, LoginReply());
  // A scripted reply is used up before the standing one given with Always. The first boot call
  // therefore fails and later ones would succeed.
  server.Script(kBoot, ScriptedReply::MsgPack({{"error_code", 15000200}}));
  server.Always(kBoot, ScriptedReply::MsgPack({{"error_code", 0}}));
  // Round 0 sends a login and a boot that fails, round 1 a login and a boot that succeeds, round 2
  // a login alone. That makes 3 logins and 2 boots.
  for (int i = 0; i < 3; ++i) {
    std::optional<bool> result;
    dialogue->shown.clear();
    ASSERT_TRUE(RunRoutine(UserLogin::Login(lobby->host.Get(), [&](bool ok) { result = ok; })));
    EXPECT_EQ(result, true) << "a failed boot call does not fail the login (" << i << ")";
  }
  EXPECT_EQ(Count(kLogin), 3u);
  EXPECT_EQ(Count(kBoot), 2u) << "sent again after its failure, then never";
}

TEST_F(LoginTest, ARefusedLoginReportsFalseAndSendsNoBoot) {
  banker->userRecord()->SetUserAccount("u1", "s3cret");
  server.Script(kLogin, ScriptedReply::MsgPack({{"error_code", 10020800}}));
  std::optional<bool> result;
  ASSERT_TRUE(RunRoutine(UserLogin::Login(lobby->host.Get(), [&](bool ok) { result = ok; })));
  EXPECT_EQ(result, false);
  EXPECT_EQ(Count(kBoot), 0u);
  EXPECT_FALSE(User::isLoggedIn());
  // Looks through whatever dialogues the refusal put up. The account secret must not occur in a
  // title or a message, and npos is what find gives when the text is absent.
  for (const auto& shown : dialogue->shown) {
    EXPECT_EQ(shown.message.find("s3cret"), std::string::npos);
    EXPECT_EQ(shown.title.find("s3cret"), std::string::npos);
  }
}

TEST(NotificationIdTest, AnythingButTheExpectedRecordGivesZero) {
  // The id must be a JSON number inside an object and must fit an int. The text "12" is a string
  // and gives 0, and 99999999999 is above 2147483647 and gives 0 as well, instead of a cut-off
  // value.
  const std::pair<std::optional<std::string>, int> cases[] = {
      {std::nullopt, 0},
      {R"({"notificationId": 12})", 12},
      {"not json", 0},
      {"[1, 2]", 0},
      {R"({"notificationId": "12"})", 0},
      {R"({"notificationId": 99999999999})", 0},
      {R"({"other": 1})", 0},
      {"", 0},
  };
  for (const auto& [text, expected] : cases) {
    // The text is held in static state, so each round replaces what the round before it left
    // there.
    ApplicationLaunchInfo::SetNotificationInfo(text);
    EXPECT_EQ(UserLogin::GetNotificationId(), expected) << text.value_or("(null)");
  }
}

// --- follow routines ------------------------------------------------------------------------

TEST_F(LoginTest, AFailedFollowCallsNoCallbackAndGivesInputBack) {
  // Each path has its own scripted reply: adding fails and removing succeeds, so one test covers
  // both ends of a follow call.
  server.Script("/game_server/api/friends/add.mpac", ScriptedReply::MsgPack({{"error_code", 15000200}}));
  server.Script("/game_server/api/friends/remove.mpac", ScriptedReply::MsgPack({{"error_code", 0}}));
  int called = 0;
  ASSERT_TRUE(RunRoutine(Ostrel::Network::Lists::API::AddFriends({"a", "b"}, [&] { ++called; })));
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(app::InputController::IsEnable());
  // Both ids travel in one request as an array, in the order given.
  EXPECT_EQ(server.Requests().at(0).JsonBody()["message"]["user_ids"], ordered_json::array({"a", "b"}));

  ASSERT_TRUE(RunRoutine(Ostrel::Network::Lists::API::RemoveFriends({"c"}, [&] { ++called; })));
  // The count is still 0 from the failed call, so 1 means that the successful call ran its
  // callback exactly once.
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(app::InputController::IsEnable());
}

TEST_F(LoginTest, InputIsBlockedWhileAFollowCallRuns) {
  server.Script("/game_server/api/friends/add.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}}).WithDelay(std::chrono::milliseconds(200)));
  // No Step runs between the start and the check, so input must already be off when StartRoutine
  // returns. The 200 ms delay keeps the reply from arriving before the routine is stopped.
  engine::RoutineHandle handle = lobby->host->StartRoutine(Ostrel::Network::Lists::API::AddFriend("a"));
  EXPECT_FALSE(app::InputController::IsEnable());
  lobby->host->StopRoutine(handle);
  EXPECT_TRUE(app::InputController::IsEnable()) << "a stopped routine gives input back too";
}

// --- friend-list views ----------------------------------------------------------------------

std::shared_ptr<EntityUserDetail> Detail() {
  // Makes a new record on each call, so a test may change its own without touching another's. The
  // icon 555 and the buddy 31 differ on purpose of telling them apart: a view that shows 31 has
  // read the buddy.
  auto detail = std::make_shared<EntityUserDetail>();
  detail->user_id = "u9";
  detail->name = "Bea";
  detail->rank = 12;
  detail->relationship = 0;
  detail->icon_id = 555;
  detail->follower_count = 4;
  detail->public_id = "P9";
  detail->support_buddy = std::make_shared<EntityUserBuddy>();
  detail->support_buddy->mst_buddy_id = 31;
  return detail;
}

// The kind of record decides the relationship: a follow gives 3 when mutual and 1 when not, a log
// entry gives 2, a ranking line gives 1, and a plain friend record gives its own field. The
// detail's relationship is 0, so a view that merely passed it on would fail.
TEST(FriendUserTest, EachRecordShowsItsRelationshipAndCounts) {
  auto followed = std::make_shared<EntityFriendFollowUser>();
  followed->detail = Detail();
  followed->mutual_flg = true;
  followed->mutual_at = platform::DateTime::FromParts(2020, 1, 2, 3, 4, 5);
  followed->created_at = platform::DateTime::FromParts(2019, 1, 1);
  auto mutual = FriendUser::From(followed);
  EXPECT_EQ(mutual->relationship(), 3);
  EXPECT_TRUE(mutual->followedAt() && mutual->mutualAt());
  EXPECT_EQ(mutual->iconID(), 31) << "the support buddy, not the wire icon";
  EXPECT_EQ(mutual->numberOfFollower(), 4);
  EXPECT_EQ(mutual->publicUserID(), "P9");
  followed->mutual_flg = false;
  EXPECT_EQ(FriendUser::From(followed)->relationship(), 1);

  auto log = std::make_shared<EntityFriendFollowLogUser>();
  log->detail = Detail();
  log->detail->relationship = 3;
  EXPECT_EQ(FriendUser::From(log)->relationship(), 2) << "whatever the detail says";
  EXPECT_FALSE(FriendUser::From(log)->mutualAt());

  auto line = std::make_shared<EntityFriendRankingUser>();
  line->detail = Detail();
  line->number = 2;
  // The ranking value takes the place of the follower count: the view shows 80, although the
  // detail holds 4.
  line->value = 80;
  auto ranked = FriendUser::From(line);
  EXPECT_EQ(ranked->relationship(), 1);
  EXPECT_EQ(ranked->ranking(), 2);
  EXPECT_EQ(ranked->numberOfFollower(), 80);
  EXPECT_FALSE(ranked->buddy());
  EXPECT_TRUE(ranked->profile() == line->detail->profile);

  auto random = std::make_shared<EntityFriendUser>();
  // This record has no detail behind it, so the parts that would come from one are expected to be
  // empty and the icon 0.
  random->user_id = "r1";
  random->relationship = 2;
  auto randomView = FriendUser::From(random);
  EXPECT_EQ(randomView->iconID(), 0);
  EXPECT_FALSE(randomView->profile());
  EXPECT_FALSE(randomView->buddy());
  EXPECT_FALSE(randomView->publicUserID());
  EXPECT_EQ(randomView->relationship(), 2);

  auto detailView = FriendUser::From(Detail());
  EXPECT_EQ(detailView->userID(), "u9");
  EXPECT_EQ(detailView->numberOfFollower(), 4);
  EXPECT_EQ(detailView->ranking(), 0);
}

TEST(FriendUserTest, ARecordWithoutDetailOrBuddyShowsDefaults) {
  auto followed = std::make_shared<EntityFriendFollowUser>();
  auto view = FriendUser::From(followed);
  EXPECT_EQ(view->userID(), "");
  EXPECT_EQ(view->iconID(), 0);
  EXPECT_FALSE(view->buddy());
  auto detail = Detail();
  // The wire icon is still 555 here. The view gives 0 and does not fall back to it when the buddy
  // is missing.
  detail->support_buddy.reset();
  EXPECT_EQ(FriendUser::From(detail)->iconID(), 0);
}

}  // namespace

// --- tutorial seed --------------------------------------------------------------------------

namespace {

// Gives each test player u1 and a small set of tutorial assets. Decks 1 and 2 are both described,
// because they enter the player state at different steps.
class TutorialSeedTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    User::SetUserId("u1");
    // Each pair is a character id and a level; the test below reads character 2 back with level 3.
    data.tutorialCharacters = {{1, 5}, {2, 3}};
    data.tutorialBuddies = {{40, 2, 1}};
    data.tutorialWeapons = {{"tw1", 900, 1}};
    data.tutorialDeck1.number = 1;
    data.tutorialDeck1.characterIds = {1, 2, 0};
    data.tutorialDeck2.number = 2;
  }
  // Owned by the fixture and handed over by address, so it stays valid for the whole test body.
  Ostrel::Network::TutorialCoreAssetData data;
};

TEST_F(TutorialSeedTest, TheSeedKeepsExistingCharactersAndIsTakenOutAtTheEnd) {
  using Ostrel::Network::TutorialSeed;
  // The player already holds character 1 at level 30, while the seed offers the same character at
  // level 5. Reading 30 afterwards shows that the seed did not overwrite it.
  auto own = std::make_shared<EntityUserCharacter>();
  own->user_id = "u1";
  own->mst_character_id = 1;
  own->level = 30;
  User::ListSource<EntityUserCharacter> seed(std::vector<std::shared_ptr<EntityUserCharacter>>{own});
  User::RefreshCharacters(seed, true);

  TutorialSeed::SetTutorialCoreAssetData(&data);
  EXPECT_EQ(User::FindCharacter(1)->level, 30) << "the character already held stays";
  EXPECT_EQ(User::FindCharacter(2)->level, 3);
  EXPECT_TRUE(User::FindBuddy("40")) << "keyed by the master id as text";
  EXPECT_TRUE(User::FindWeapon("tw1"));
  EXPECT_TRUE(User::FindDeck(1));
  EXPECT_FALSE(User::FindDeck(2));
  // Deck 2 is absent after the seed and appears with this call, so the two steps are not
  // interchangeable.
  TutorialSeed::UpdateTutorialDeck();
  EXPECT_TRUE(User::FindDeck(2));

  TutorialSeed::TutorialCoreAssetCrear();
  EXPECT_TRUE(User::FindCharacter(1)) << "the player character stays";
  EXPECT_FALSE(User::FindCharacter(2));
  EXPECT_TRUE(User::buddies()->empty());
  EXPECT_TRUE(User::weapons()->empty());
}

TEST_F(TutorialSeedTest, AfterTheTutorialNothingIsLoadedOrRemoved) {
  using Ostrel::Network::TutorialSeed;
  TutorialSeed::SetTutorialCoreAssetData(&data);
  // The done flag is set after the seed was loaded. The seeded records are thus present when the
  // clearing call runs, and finding them afterwards shows that it left them alone.
  auto done = std::make_shared<Ostrel::Network::Models::EntityUserPrivate>();
  done->tutorial_done_flg = true;
  User::ItemSource<Ostrel::Network::Models::EntityUserPrivate> source(done);
  User::RefreshUserPrivate(source);
  ASSERT_TRUE(User::isTutorialDone());
  TutorialSeed::TutorialCoreAssetCrear();
  EXPECT_TRUE(User::FindCharacter(2));
  EXPECT_TRUE(User::FindWeapon("tw1"));
  TutorialSeed::SetUpForTutorial();  // loads nothing: no bundle manager is asked
}

}  // namespace
