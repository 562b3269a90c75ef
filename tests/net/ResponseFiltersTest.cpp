// The client's own response filters end to end: the scripted server answers over loopback,
// the set-up installs the filters in their order, and the replies keep the account, the player
// state and the badges current or turn into the failures the handlers expect.
#include <gtest/gtest.h>

#include <any>

#include "data/records/RecordBanker.h"
#include "engine/Debug.h"
#include "engine/SystemInfo.h"
#include "net/apicore/Api.h"
#include "net/gameserver/ResumeAction.h"
#include "net/gameserver/api/Achievements.h"
#include "net/gameserver/api/Battles.h"
#include "net/gameserver/api/Presents.h"
#include "net/gameserver/api/Users.h"
#include "net/gameserver/api/Versions.h"
#include "net/gameserver/api/Weapons.h"
#include "net/gameserver/filters/RefreshSuspension.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"
#include "tests/net/GameServerFixture.h"
#include "tests/net/TestCalls.h"

namespace {

using ApiCore::Api;
using ApiCore::RequestInterruptedState;
using nlohmann::ordered_json;
using Ostrel::Network::User;
using Ostrel::Network::Filters::RefreshSuspension;
using Ostrel::Network::Models::EntityUserCharacter;
using Ostrel::Network::Models::EntityUserWeapon;
using test_support::ScriptedReply;
using namespace gameservertest;
namespace Calls = Ostrel::Network::Api;

// The nested braces become a JSON object because each inner pair starts with a string. The default
// owner is the same "u1" that LoginCall and GiveWeapons use, so the entry belongs to the player
// under test.
ordered_json Character(int id, const std::string& owner = "u1") {
  return {{"user_id", owner}, {"mst_character_id", id}, {"level", 1}};
}
ordered_json Weapon(const std::string& id, int level = 1) {
  return {{"id", id}, {"user_id", "u1"}, {"mst_weapon_id", 10}, {"level", level}};
}

// Base for the filter tests: the scripted server, the recorded dialogs and the overlay come from
// GameServerTest, and User is installed on top once that set-up is done. User is reached through
// static calls rather than through the fixture, so each test seeds the player state it relies on.
class ResponseFiltersTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    User::Install();
  }

  Calls::Users::Login LoginCall(const std::string& userId = "u1") {
    Calls::Users::Requests::Login request;
    request.user_id = userId;
    request.secret = "s3cret";
    return Calls::Users::Login(std::move(request));
  }

  // Seeds the player's weapons without a server call. The owner on each weapon matches the id set
  // on User, and each starts at level 1, so a different level seen later can only come from a
  // reply.
  void GiveWeapons(std::vector<std::string> ids) {
    std::vector<std::shared_ptr<EntityUserWeapon>> held;
    for (const auto& id : ids) {
      auto weapon = std::make_shared<EntityUserWeapon>();
      weapon->id = id;
      weapon->user_id = "u1";
      weapon->level = 1;
      held.push_back(weapon);
    }
    User::SetUserId("u1");
    User::ListSource<EntityUserWeapon> source(held);
    User::RefreshWeapons(source, true);
  }

  // Needs at least one shown dialog, as back() on an empty vector is undefined; callers first wait
  // for a dialog or assert the count. The reference is good only until shown changes.
  const ShownDialogue& Last() const { return dialogue->shown.back(); }
};

TEST_F(ResponseFiltersTest, ANewAccountIsStoredWithFreshBattleConfirmationsAndNoFavourites) {
  auto* banker = data::record::RecordBanker::Instance();
  // Favourites and one confirmation are moved off their fresh values first; otherwise the checks
  // at the end would also hold if the reply reset nothing.
  banker->favoriteRecord()->UpdateFavoriteData({2, 3});
  banker->battleOptionRecord()->SetIsConfirmBattleStart(false);
  server.Script("/game_server/api/users/create.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"user_id", "new-user"}, {"secret", "k3y"}}}}));
  Calls::Users::Create call(Calls::Users::Requests::Create{});
  ASSERT_TRUE(Run(call));
  ASSERT_TRUE(call.IsSuccess());
  EXPECT_EQ(User::id(), "new-user");
  EXPECT_EQ(banker->userRecord()->userId(), "new-user");
  EXPECT_EQ(banker->userRecord()->password(), "k3y");
  EXPECT_TRUE(banker->battleOptionRecord()->isConfirmBattleStart());
  EXPECT_TRUE(banker->battleOptionRecord()->isConfirmReserveSkill());
  EXPECT_TRUE(banker->battleOptionRecord()->isConfirmInstantSkill());
  EXPECT_TRUE(banker->battleOptionRecord()->isConfirmBurstSkill());
  EXPECT_EQ(banker->favoriteRecord()->favorites(), 0u);
}

// The reply carries a complete id and secret next to its error code, so only the code can keep
// them out. A filter that looked at the message alone would store "x" and "y" over the old
// account.
TEST_F(ResponseFiltersTest, AFailedAccountCreationStoresNothing) {
  auto* banker = data::record::RecordBanker::Instance();
  banker->userRecord()->SetUserAccount("old", "old-secret");
  server.Script("/game_server/api/users/create.mpac",
                ScriptedReply::MsgPack({{"error_code", 15000200}, {"message", {{"user_id", "x"}, {"secret", "y"}}}}));
  Calls::Users::Create call(Calls::Users::Requests::Create{});
  // Run tells whether the call came to its end, not whether it succeeded, so it is true for a
  // refused reply too; IsSuccess gives the outcome.
  ASSERT_TRUE(Run(call));
  EXPECT_FALSE(call.IsSuccess());
  EXPECT_EQ(banker->userRecord()->userId(), "old");
  EXPECT_EQ(banker->userRecord()->password(), "old-secret");
}

TEST_F(ResponseFiltersTest, ALoginReplyReplacesTheOwnedCollections) {
  // The weapon "stale" is absent from the reply below, so finding it afterwards would show that
  // the collections were merged.
  GiveWeapons({"stale"});
  server.Script("/game_server/api/users/login.mpac",
                ScriptedReply::MsgPack({{"error_code", 0},
                                        {"message",
                                         {{"user", {{"id", "u1"}, {"name", "Ada"}}},
                                          {"characters", {Character(1), Character(7)}},
                                          {"weapons", {Weapon("w1")}},
                                          {"item_grows", {{{"mst_item_grow_id", 5}, {"amount", 3}}}}}}}));
  auto call = LoginCall();
  ASSERT_TRUE(Run(call));
  ASSERT_TRUE(call.IsSuccess());
  EXPECT_EQ(User::id(), "u1") << "taken from the request";
  ASSERT_TRUE(User::characters());
  EXPECT_EQ(User::characters()->size(), 2u);
  EXPECT_TRUE(User::FindCharacter(7));
  EXPECT_FALSE(User::FindWeapon("stale")) << "replaced, not merged";
  EXPECT_TRUE(User::FindWeapon("w1"));
  EXPECT_EQ(User::ItemAmount(User::growthItems(), 5), 3);
  EXPECT_TRUE(User::isLoggedIn());
  EXPECT_TRUE(EntityUserCharacter::Caching()) << "the single pushes are on again";
  // Finishing the call must also release its hold, or later replies could no longer push single
  // characters in.
  EXPECT_FALSE(RefreshSuspension::IsHeld(call));
}

// Covers both halves of a refused login: the held character 1 survives although the reply brings
// character 9, and the suspension made for the login is lifted on failure as well as on success.
TEST_F(ResponseFiltersTest, AFailedLoginKeepsTheCharactersAndLaterRepliesRefreshThemAgain) {
  User::SetUserId("u1");
  auto held = std::make_shared<EntityUserCharacter>();
  held->user_id = "u1";
  held->mst_character_id = 1;
  User::ListSource<EntityUserCharacter> seed(std::vector<std::shared_ptr<EntityUserCharacter>>{held});
  User::RefreshCharacters(seed, true);

  server.Script("/game_server/api/users/login.mpac",
                ScriptedReply::MsgPack({{"error_code", 10020800}, {"message", {{"characters", {Character(9)}}}}}));
  auto call = LoginCall();
  ASSERT_TRUE(Run(call));
  EXPECT_FALSE(call.IsSuccess());
  EXPECT_TRUE(User::FindCharacter(1));
  EXPECT_FALSE(User::FindCharacter(9)) << "the refused reply's characters never arrive";
  EXPECT_TRUE(EntityUserCharacter::Caching());

  // Any later reply carrying a character pushes it in again.
  server.Script("/game_server/api/users/tutorial_finish.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"characters", {Character(4)}}}}}));
  Calls::Users::TutorialFinish finish;
  ASSERT_TRUE(Run(finish));
  EXPECT_TRUE(User::FindCharacter(4));
  EXPECT_TRUE(User::FindCharacter(1)) << "the tutorial's end merges";
}

// The 2000 ms delay keeps the reply outstanding while the inner block ends and destroys the call,
// so no reply hook of that call can lift the suspension. The count goes from 1 to 0 only through
// the clean-up made when another call starts.
TEST_F(ResponseFiltersTest, ACallGoneBeforeItsReplyResumesTheKindsItSuspended) {
  server.Script("/game_server/api/users/login.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}}).WithDelay(std::chrono::milliseconds(2000)));
  {
    auto call = LoginCall();
    call.KeepWaiting();  // sent: the request hooks ran
    EXPECT_FALSE(EntityUserCharacter::Caching());
    EXPECT_EQ(RefreshSuspension::Count(typeid(EntityUserCharacter)), 1);
  }
  server.Script("/game_server/api/users/status.mpac", ScriptedReply::MsgPack({{"error_code", 0}}));
  Calls::Users::Status next;
  // KeepWaiting is enough to start the call and run its first hooks. The checks come before Run so
  // that they see the sweep itself and not the effect of this call's reply.
  next.KeepWaiting();
  EXPECT_TRUE(EntityUserCharacter::Caching()) << "the next call's first hook sweeps the dead call away";
  EXPECT_EQ(RefreshSuspension::Count(typeid(EntityUserCharacter)), 0);
  ASSERT_TRUE(Run(next));
}

// Works on RefreshSuspension directly, with two bare call objects and no server. With caching on,
// two suspensions turn it off, the first Resume leaves one holder and so keeps it off, and the
// second turns it on.
TEST_F(ResponseFiltersTest, TwoCallsSuspendingOneKindResumeItOnlyWhenBothAreDone) {
  EntityUserWeapon::SetCaching(true);
  nettest::Status first, second;
  RefreshSuspension::Suspend(first, {&typeid(EntityUserWeapon)});
  RefreshSuspension::Suspend(second, {&typeid(EntityUserWeapon)});
  RefreshSuspension::Resume(first);
  EXPECT_FALSE(EntityUserWeapon::Caching());
  RefreshSuspension::Resume(second);
  EXPECT_TRUE(EntityUserWeapon::Caching());
  // Starting from off checks that the state from before the first suspension is what comes back. A
  // Resume that just switched caching on would pass the first half and fail here.
  EntityUserWeapon::SetCaching(false);
  RefreshSuspension::Suspend(first, {&typeid(EntityUserWeapon)});
  RefreshSuspension::Resume(first);
  EXPECT_FALSE(EntityUserWeapon::Caching()) << "back to what it was, not simply on";
}

// Three replies run against one shrinking set: {w1, w2, w3} becomes {w1, w3} after the level-up,
// {w1} after the growth and empty after the sale. Each step depends on the one before it, so the
// order matters.
TEST_F(ResponseFiltersTest, WeaponRepliesActOnlyOnHeldWeapons) {
  GiveWeapons({"w1", "w2", "w3"});
  server.Script("/game_server/api/weapons/level_up.mpac",
                ScriptedReply::MsgPack({{"error_code", 0},
                                        {"message",
                                         {{"weapon", Weapon("w1", 5)},
                                          {"delete_weapons", {Weapon("w2"), Weapon("unknown")}}}}}));
  Calls::Weapons::LevelUp levelUp(Calls::Weapons::Requests::LevelUp{});
  ASSERT_TRUE(Run(levelUp));
  ASSERT_TRUE(levelUp.IsSuccess());
  EXPECT_EQ(User::FindWeapon("w1")->level, 5);
  EXPECT_FALSE(User::FindWeapon("w2"));
  EXPECT_FALSE(User::FindWeapon("unknown")) << "not added by its removal";
  // The two left are w1 and w3. The size also catches an entry added under an id that the lookups
  // above do not ask for.
  EXPECT_EQ(User::weapons()->size(), 2u);

  // This reply names its removed weapon under the single key delete_weapon, where the level-up and
  // the sale send a delete_weapons list; both forms have to take the weapon out.
  server.Script("/game_server/api/weapons/grow_level_up.mpac",
                ScriptedReply::MsgPack({{"error_code", 0},
                                        {"message", {{"weapon", Weapon("never-held", 9)}, {"delete_weapon", Weapon("w3")}}}}));
  Calls::Weapons::GrowLevelUp grow(Calls::Weapons::Requests::GrowLevelUp{});
  ASSERT_TRUE(Run(grow));
  EXPECT_FALSE(User::FindWeapon("never-held")) << "a replacement adds nothing";
  EXPECT_FALSE(User::FindWeapon("w3"));

  server.Script("/game_server/api/weapons/sell.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"delete_weapons", {Weapon("w1")}}}}}));
  Calls::Weapons::Sell sell(Calls::Weapons::Requests::Sell{});
  ASSERT_TRUE(Run(sell));
  EXPECT_TRUE(User::weapons()->empty());
  EXPECT_TRUE(EntityUserWeapon::Caching());
}

// Error code 0 is not enough for success: a non-empty error_message beside it fails the call and
// shows one dialog. Its text is the general title-return label, used when no label exists for the
// code itself.
TEST_F(ResponseFiltersTest, CodeZeroWithAnErrorTextEndsAtTheTitle) {
  server.Script("/game_server/api/users/status.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"error_message", "broken"}}}}));
  Calls::Users::Status call;
  ASSERT_TRUE(Run(call));
  EXPECT_FALSE(call.IsSuccess());
  ASSERT_EQ(dialogue->shown.size(), 1u);
  EXPECT_EQ(Last().message, "e_title_return") << "no label e_title_0 is loaded";
}

// Success has two meanings here. For 10080106 and 10080103 the call succeeds and no dialog opens,
// yet the reply's own IsSuccess is false and its code is kept for the caller to read. 15000200 is
// not handed over that way: the call fails and one dialog appears.
TEST_F(ResponseFiltersTest, BattleCreationHandsItsOwnCodesToTheScreen) {
  struct Case {
    int code;
    bool success;
    std::size_t dialogs;
  };
  for (const Case c : {Case{10080106, true, 0}, Case{10080103, true, 0}, Case{15000200, false, 1}}) {
    // The fixture lives through the whole loop, so dialogs from an earlier round would otherwise
    // be counted in the next.
    dialogue->shown.clear();
    server.Script("/game_server/api/battles/create.mpac", ScriptedReply::MsgPack({{"error_code", c.code}}));
    Calls::Battles::Create call(Calls::Battles::Requests::Create{});
    ASSERT_TRUE(Run(call)) << c.code;
    EXPECT_EQ(call.IsSuccess(), c.success) << c.code;
    EXPECT_EQ(dialogue->shown.size(), c.dialogs) << c.code;
    if (c.success) {
      ASSERT_TRUE(call.GetResponseData());
      EXPECT_EQ(call.GetResponseData()->error_code, c.code);
      EXPECT_FALSE(call.GetResponseData()->IsSuccess());
    }
  }
}

// The envelope says 0, but the status_code text inside the message is what decides. Two replies
// scripted for one path are served in order, one per request, so the first opens the dialog and
// the second answers the retry.
TEST_F(ResponseFiltersTest, AVersionStatusIsHandledAsItsCodeAndRewritesTheEnvelope) {
  server.Script("/game_server/api/versions/info.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"status_code", "10900100"}}}}));
  server.Script("/game_server/api/versions/info.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"status_code", "0"}}}}));
  Calls::Versions::Info call;
  // The call cannot finish while its dialog is open, so this polls for the dialog; Run comes only
  // after the button press.
  ASSERT_TRUE(PollUntil(call, [&] { return !dialogue->shown.empty(); }));
  EXPECT_EQ(Last().title, "e_maintenance_now");
  EXPECT_EQ(Last().fontSize, 30);
  EXPECT_EQ(Last().sound, CommonDialogueSoundType::ERROR);
  // The version check is forced to retry: its one button is the retry.
  EXPECT_EQ(Last().buttons, (std::vector<std::string>{"c_retry"}));
  dialogue->Press(0);
  ASSERT_TRUE(Run(call));
  EXPECT_TRUE(call.IsSuccess()) << "the retry got status 0";
  // One request for the first attempt and one for the retry; a count of 1 would mean the press
  // never sent the call again.
  EXPECT_EQ(server.RequestCount(), 2u);
}

// The first reply fails through its envelope code, which is also logged as an error, and pressing
// OK sends the call again. The second has a status text that is no number, and it must neither
// fail the call nor open another dialog.
TEST_F(ResponseFiltersTest, AnUnknownVersionCodeOffersOnlyARetryAndFailsNoCheck) {
  server.Script("/game_server/api/versions/info.mpac", ScriptedReply::MsgPack({{"error_code", 15000200}}));
  server.Script("/game_server/api/versions/info.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"status_code", "not a number"}}}}));
  Calls::Versions::Info call;
  ASSERT_TRUE(PollUntil(call, [&] { return !dialogue->shown.empty(); }));
  EXPECT_EQ(Last().title, "e_title_return_title");
  EXPECT_EQ(Last().type, CommonDialogueType::OK);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "15000200"));
  dialogue->Press(0);
  ASSERT_TRUE(Run(call));
  EXPECT_TRUE(call.IsSuccess()) << "an unreadable status counts as none";
  EXPECT_EQ(dialogue->shown.size(), 1u);
}

// Runs one failing reply under three resume actions. ManualRetry offers cancel and retry, Alert
// shows a plain OK dialog, and AutoCancel opens none; in these runs all three end failed after a
// single request.
TEST_F(ResponseFiltersTest, VersionStatusDialogsFollowTheResumeAction) {
  using Ostrel::Network::ExceptionHandlers::ResumeAction;
  struct Case {
    ResumeAction action;
    std::size_t dialogs;
    CommonDialogueType type;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {ResumeAction::ManualRetry, 1, CommonDialogueType::SomeButtons, {"c_cancel", "c_retry"}},
      {ResumeAction::Alert, 1, CommonDialogueType::OK, {}},
      {ResumeAction::AutoCancel, 0, CommonDialogueType::OK, {}},
  };
  for (const Case& c : cases) {
    dialogue->shown.clear();
    // The action is stored per call type, not per call object, so it must be set before the call
    // starts, and each round overwrites the one before.
    Api<>::SetResumeAction(typeid(Calls::Versions::Info), std::any(c.action));
    server.Script("/game_server/api/versions/info.mpac",
                  ScriptedReply::MsgPack({{"error_code", 10130101}, {"message", {{"status_code", "0"}}}}));
    Calls::Versions::Info call;
    // AutoCancel shows no dialog, so waiting for a dialog alone would time out; IsDone ends the
    // wait in that round.
    ASSERT_TRUE(PollUntil(call, [&] { return !dialogue->shown.empty() || call.IsDone(); }));
    ASSERT_EQ(dialogue->shown.size(), c.dialogs);
    if (c.dialogs) {
      EXPECT_EQ(call.RequestState(), RequestInterruptedState::Interrupted);
      EXPECT_EQ(Last().title, "e_toolarge_timegap_title");
      EXPECT_EQ(Last().message, "e_toolarge_timegap_message");
      EXPECT_EQ(Last().type, c.type);
      EXPECT_EQ(Last().buttons, c.buttons);
      // Button 0 is c_cancel under ManualRetry, where retry is button 1, and the OK button under
      // Alert. Pressing 1 in the first round would send the call again and break the request
      // count.
      dialogue->Press(0);
    }
    ASSERT_TRUE(Run(call));
    EXPECT_FALSE(call.IsSuccess());
    EXPECT_EQ(server.RequestCount(), 1u) << "cancelled, not sent again";
    // Without this the count would carry over and read 2 in the second round.
    server.ClearRequests();
  }
}

// Login normally suspends character refreshes once it is sent, so a count of 0 shows that its
// request hooks never took hold.
TEST_F(ResponseFiltersTest, NoNetworkSendsNothingAndSuspendsNothing) {
  engine::SystemInfo::SetInternetReachability(engine::NetworkReachability::NotReachable);
  auto call = LoginCall();
  // The result is left unchecked on purpose: the test looks only at what did or did not happen
  // within 300 ms.
  Run(call, std::chrono::milliseconds(300));
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(overlay->opened, 0);
  EXPECT_EQ(RefreshSuspension::Count(typeid(EntityUserCharacter)), 0);
}

// Badge numbers are set, not added up: the list brings type 3 with 2, which reads back as Present,
// and the later receive reply with 7 leaves 7, not 9. The receive replies carry a bare
// badge_number, so the call itself decides which badge it belongs to.
TEST_F(ResponseFiltersTest, BadgeRepliesSetTheirBadges) {
  User::SetUserId("u1");
  server.Script("/game_server/api/users/badge_list.mpac",
                ScriptedReply::MsgPack({{"error_code", 0},
                                        {"message", {{"badges", {{{"type", 3}, {"number", 2}},
                                                                  {{"type", 4}, {"number", 0}}}}}}}));
  Calls::Users::BadgeList badges;
  ASSERT_TRUE(Run(badges));
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::Present), 2);
  server.Script("/game_server/api/presents/receive.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"badge_number", 7}}}}));
  Calls::Presents::Receive receive(Calls::Presents::Requests::Receive{});
  ASSERT_TRUE(Run(receive));
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::Present), 7);
  server.Script("/game_server/api/achievements/receive.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"badge_number", 5}}}}));
  Calls::Achievements::Receive achievement(Calls::Achievements::Requests::Receive{});
  ASSERT_TRUE(Run(achievement));
  EXPECT_EQ(User::BadgeNumber(User::BadgeType::Achievement), 5);
}

}  // namespace
