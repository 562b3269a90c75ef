// Failures of game-server calls end to end: the scripted server answers over loopback, and the
// installed handlers show their dialogs, retry, cancel or return to the title.
#include <gtest/gtest.h>

#include <any>

#include "app/GameDefine.h"
#include "app/InputController.h"
#include "engine/Debug.h"
#include "engine/SystemInfo.h"
#include "net/apicore/ApiFilter.h"
#include "net/gameserver/ApiErrorCode.h"
#include "net/gameserver/AppVersionException.h"
#include "net/gameserver/AssetVersionException.h"
#include "net/gameserver/GotoTitleByErrorException.h"
#include "net/gameserver/MaintenanceErrorException.h"
#include "net/gameserver/ProtocolVersionException.h"
#include "net/gameserver/ResumeAction.h"
#include "net/gameserver/UnknownVersionException.h"
#include "net/gameserver/api/Versions.h"
#include "tests/net/GameServerFixture.h"
#include "tests/net/TestCalls.h"

namespace {

using ApiCore::Api;
using ApiCore::RequestInterruptedState;
using Ostrel::Network::ApiErrorCode;
using Ostrel::Network::ApiUtility;
using Ostrel::Network::ExceptionHandlers::ResumeAction;
using Ostrel::Network::Models::CommonResponse;
using test_support::ScriptedReply;
using namespace gameservertest;
namespace Ex = Ostrel::Network::Exceptions;

// Parameters() ties the field to its form name through a pointer to member, and the bracketed name
// puts the value under the message key.
struct LoginRequest {
  std::string user_id;
  static auto Parameters() {
    return std::make_tuple(ApiCore::Parameter("user_id", &LoginRequest::user_id,
                                              {ApiCore::ParameterType::Form, "message[user_id]"}));
  }
};
// A class of its own, because resume actions are registered by call type. The path here ends in
// .json while the tests script the same path ending in .mpac, which is what the client requests
// once it is set up; a reply scripted under .json would not be found.
class Login : public ApiCore::Api<Login, LoginRequest, CommonResponse<nettest::TestReply>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/login.json"};
  using Api::Api;
};

struct BuyRequest {
  int32_t id = 0;
  static auto Parameters() {
    return std::make_tuple(ApiCore::Parameter("id", &BuyRequest::id, {ApiCore::ParameterType::Form, "message[id]"}));
  }
};
// Stands for a purchase. SetUp registers the retry-or-title action for it explicitly, where
// nettest::Status is left to the default.
class Buy : public ApiCore::Api<Buy, BuyRequest, CommonResponse<nettest::TestReply>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/coin_shops/buy.json"};
  using Api::Api;
};

// This class and the two after it have no request fields and differ in path and type only, which
// lets each one carry a different resume action.
class Alerting : public ApiCore::Api<Alerting, CommonResponse<nettest::TestReply>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/banners/list.json"};
};
class Manual : public ApiCore::Api<Manual, CommonResponse<nettest::TestReply>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/decks/list.json"};
};
class Automatic : public ApiCore::Api<Automatic, CommonResponse<nettest::TestReply>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/items/list.json"};
};

// Turns the reply's error code into the failure the handlers expect, as the client's error
// check does at the end of the chain.
class ErrorCodeStandIn : public ApiCore::ApiFilter<ApiCore::Object, CommonResponse<>> {
 public:
  bool OnResponse(ApiCore::IApi& api, const std::shared_ptr<CommonResponse<>>& reply) override {
    const std::int32_t code = reply->error_code;
    // Switches on the raw number and not on the enum, so codes the enum does not name still arrive
    // here and fall to the default, as 42 does in a test below.
    switch (code) {
      case 0:
        return false;
      case static_cast<std::int32_t>(ApiErrorCode::OldAppVersion):
        // Marked before the throw, because the exception leaves the filter at once. The mark goes
        // with a call that stays held behind its dialog: the tests for this code and for the
        // unsupported protocol both expect KeepWaiting() to remain true. The cast is needed since
        // the filter is handed only the IApi interface.
        if (auto* call = dynamic_cast<ApiCore::ApiBase*>(&api)) call->SetRequestState(RequestInterruptedState::Interrupted);
        // The address is read at the moment of the throw, so a test has to set URL_APP_STORE
        // before its call gets the reply.
        throw Ex::AppVersionException(api, "", GameDefine::GAMEDEFINE::URL_APP_STORE);
      case static_cast<std::int32_t>(ApiErrorCode::OldAssetVersion):
        // No interruption is set here: the call ends with its failure while the dialog is still
        // open.
        throw Ex::AssetVersionException(api, "");
      case static_cast<std::int32_t>(ApiErrorCode::NotSupportedVersionError):
        if (auto* call = dynamic_cast<ApiCore::ApiBase*>(&api)) call->SetRequestState(RequestInterruptedState::Interrupted);
        throw Ex::ProtocolVersionException(api, "");
      case static_cast<std::int32_t>(ApiErrorCode::Maintenance):
      case static_cast<std::int32_t>(ApiErrorCode::MaintenancePartial):
        // Two codes share this branch, so the number travels with the exception. The window data
        // may be missing from the reply, and the handler then falls back to the general error
        // dialog.
        throw Ex::MaintenanceErrorException(api, "", code, std::any(reply->maintenance));
      default:
        throw Ex::GotoTitleByErrorException(api, "", code);
    }
  }
};

class GameServerErrorTest : public GameServerTest {
 protected:
  // The base fixture comes first, then one action for each call type, then the filter that turns
  // codes into exceptions. nettest::Status is deliberately absent from the list, as the tests use
  // it for the default action.
  void SetUp() override {
    GameServerTest::SetUp();
    Api<>::SetResumeAction(typeid(Login), std::any(ResumeAction::AutoCancel));
    Api<>::SetResumeAction(typeid(Buy), std::any(ResumeAction::ManualRetryOrCancelToTitle));
    Api<>::SetResumeAction(typeid(Alerting), std::any(ResumeAction::Alert));
    Api<>::SetResumeAction(typeid(Manual), std::any(ResumeAction::ManualRetry));
    Api<>::SetResumeAction(typeid(Automatic), std::any(ResumeAction::AutoRetry));
    Api<>::AddFilter(std::make_shared<ErrorCodeStandIn>());
  }

  // Polls until a dialog shows; false when none did.
  bool UntilDialogue(ApiCore::ApiBase& call, std::size_t count = 1) {
    // Counts all the dialogs recorded so far, so a test that loops over cases has to clear the
    // list first; otherwise the previous case's dialog satisfies the wait at once.
    return PollUntil(call, [&] { return dialogue->shown.size() >= count; });
  }

  // Needs at least one recorded dialog, since back() on an empty list is undefined. Call it after
  // an assertion that one was shown.
  const ShownDialogue& Last() const { return dialogue->shown.back(); }
};

// --- lost connections and time-outs -----------------------------------------------------------

TEST_F(GameServerErrorTest, LoginTimeOutEndsTheCallSilently) {
  server.Script("/game_server/api/users/login.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}}).WithDelay(std::chrono::milliseconds(2000)));
  Login call(LoginRequest{"u1"});
  // Must stay well below the reply's delay of 2000 ms, so that the time-out comes first even on a
  // slow machine. AutoCancel then ends the call without asking the player.
  call.SetTimeout(0.25);
  ASSERT_TRUE(Run(call));
  EXPECT_FALSE(call.IsSuccess());
  EXPECT_EQ(call.Error(), "Timed out");
  EXPECT_TRUE(dialogue->shown.empty());
  EXPECT_EQ(overlay->opened, overlay->closed) << "the loading overlay is closed again";
}

TEST_F(GameServerErrorTest, NoNetworkOnAPurchaseSendsNothingAndEndsAtTheTitle) {
  // Set before the call is made, so the refusal comes before anything is sent and the request
  // count stays at 0 throughout the test.
  engine::SystemInfo::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Buy call(BuyRequest{5});
  ASSERT_TRUE(UntilDialogue(call));
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(Last().type, CommonDialogueType::YesNo);
  EXPECT_EQ(Last().title, "e_connection_error_manualretry");
  EXPECT_EQ(Last().message, "");
  EXPECT_EQ(Last().sound, CommonDialogueSoundType::ERROR);
  EXPECT_TRUE(call.KeepWaiting()) << "held while the dialog is open";

  // Button 0 is No and button 1 is Yes on this dialog. The callback runs inside Press, which is
  // why the second dialog can be checked without a step in between.
  dialogue->Press(0);  // No
  ASSERT_EQ(dialogue->shown.size(), 2u);
  EXPECT_EQ(Last().type, CommonDialogueType::Close);
  EXPECT_EQ(Last().title, "e_title_return_text");
  EXPECT_EQ(Last().sound, CommonDialogueSoundType::ERROR);
  EXPECT_EQ(lobby->returns, 0);
  dialogue->Press(0);
  // This return is counted at once, with no backdrop installed and no step taken, unlike the one
  // started by GotoTitleByError, which waits for the windows to close.
  EXPECT_EQ(lobby->returns, 1);
  ASSERT_TRUE(Run(call));
  EXPECT_FALSE(call.IsSuccess());
  EXPECT_EQ(call.Error(), "Not Reachable") << "the refusal stays the call's error";
  EXPECT_EQ(server.RequestCount(), 0u);
}

// Each row gives the expected dialog, the button to press and whether the call is sent again. That
// last flag decides three things below: whether a second reply is scripted, whether the call
// succeeds, and whether one or two requests are counted. The press value is unused in the row
// without a dialog.
TEST_F(GameServerErrorTest, EachResumeActionAnswersALostConnectionItsWay) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<ApiCore::ApiBase>()> make;
    std::string path;
    std::optional<CommonDialogueType> dialog;  // none: answered without a dialog
    std::string title;
    int press;
    bool retried;
  };
  const Case cases[] = {
      {"alert", [] { return std::make_unique<Alerting>(); }, "/game_server/api/banners/list.mpac",
       CommonDialogueType::OK, "e_connection_error", 0, false},
      {"manual retry, yes", [] { return std::make_unique<Manual>(); }, "/game_server/api/decks/list.mpac",
       CommonDialogueType::YesNo, "e_connection_error_manualretry", 1, true},
      {"manual retry, no", [] { return std::make_unique<Manual>(); }, "/game_server/api/decks/list.mpac",
       CommonDialogueType::YesNo, "e_connection_error_manualretry", 0, false},
      {"default is manual retry or title, yes", [] { return std::make_unique<nettest::Status>(); },
       "/game_server/api/users/status.mpac", CommonDialogueType::YesNo, "e_connection_error_manualretry", 1, true},
      {"automatic retry", [] { return std::make_unique<Automatic>(); }, "/game_server/api/items/list.mpac",
       std::nullopt, "", 0, true},
  };
  for (const auto& c : cases) {
    dialogue->shown.clear();
    // Replies to one path are used up in the order they were scripted: the first request is
    // dropped and a retry gets the good reply.
    server.Script(c.path, ScriptedReply::Dropped());
    if (c.retried) server.Script(c.path, ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"value", 7}}}}));
    // The server's count runs on across the cases, so each one is measured as a difference from
    // here.
    const std::size_t before = server.RequestCount();
    auto call = c.make();
    if (c.dialog) {
      ASSERT_TRUE(UntilDialogue(*call)) << c.name;
      EXPECT_EQ(Last().type, *c.dialog) << c.name;
      EXPECT_EQ(Last().title, c.title) << c.name;
      EXPECT_EQ(Last().sound, CommonDialogueSoundType::ERROR) << c.name;
      dialogue->Press(c.press);
    }
    ASSERT_TRUE(Run(*call)) << c.name;
    EXPECT_EQ(call->IsSuccess(), c.retried) << c.name << ": " << call->Error();
    if (!c.retried) EXPECT_EQ(call->Error(), "Canceled") << c.name;
    EXPECT_EQ(server.RequestCount() - before, c.retried ? 2u : 1u) << c.name;
    if (!c.dialog) EXPECT_TRUE(dialogue->shown.empty()) << c.name;
  }
  // Holds because the row for the retry-or-title action presses Yes; its No is covered by the
  // purchase test.
  EXPECT_EQ(lobby->returns, 0);
}

TEST_F(GameServerErrorTest, UnreadableRepliesAreTreatedAsNotReachableAndOfferARetry) {
  struct Case {
    const char* name;
    ScriptedReply reply;
  };
  // Four ways to end up without a readable reply: no answer, a status with no body, bytes that do
  // not parse although the status is 200, and an error_code holding text where a number is
  // expected.
  const Case cases[] = {
      {"dropped connection", ScriptedReply::Dropped()},
      {"server error without a body", ScriptedReply::Status(503)},
      {"garbage MessagePack", ScriptedReply::Raw("\xc1\xc1\xc1", "application/x-msgpack", 200)},
      {"JSON of the wrong shape", ScriptedReply::Json({{"error_code", "zero"}}, 500)},
  };
  for (const auto& c : cases) {
    dialogue->shown.clear();
    // The bad reply is served first and the good one answers the retry, so button 1 must lead to
    // success with no second dialog.
    server.Script("/game_server/api/users/status.mpac", c.reply);
    server.Script("/game_server/api/users/status.mpac", ScriptedReply::MsgPack({{"error_code", 0}}));
    nettest::Status call;
    ASSERT_TRUE(UntilDialogue(call)) << c.name;
    EXPECT_EQ(Last().title, "e_connection_error_manualretry") << c.name;
    dialogue->Press(1);
    ASSERT_TRUE(Run(call)) << c.name;
    EXPECT_TRUE(call.IsSuccess()) << c.name << ": " << call.Error();
    EXPECT_EQ(dialogue->shown.size(), 1u) << c.name;
  }
}

TEST_F(GameServerErrorTest, AReplyOfAnUnknownContentTypeFailsTheCallWithoutADialog) {
  // Unlike the cases above, this reply is refused for its content type, so the player is not
  // offered a retry even though the status is an error too.
  server.Script("/game_server/api/users/status.mpac", ScriptedReply::Raw("<html>busy</html>", "text/html", 502));
  nettest::Status call;
  ASSERT_TRUE(Run(call));
  EXPECT_FALSE(call.IsSuccess());
  EXPECT_TRUE(call.Error().starts_with("Not Supported Content-Type")) << call.Error();
  EXPECT_TRUE(dialogue->shown.empty());
}

// --- server error codes -----------------------------------------------------------------------

TEST_F(GameServerErrorTest, MaintenanceOnALobbyCallShowsTheWindowAndReturnsToTheTitle) {
  // Installed before the button is pressed, because the return to the title closes these windows
  // and waits for them. The test decides when they count as closed through the open flag.
  auto windows = InstallBackdrop();
  server.Script("/game_server/api/users/status.mpac",
                ScriptedReply::MsgPack({{"error_code", 10900100},
                                        {"maintenance",
                                         {{"title", "Scheduled maintenance"},
                                          {"begin_at", "2017-03-02T09:00:00Z"},
                                          {"end_at", "2017-03-02T12:00:00Z"},
                                          {"body", "back soon"}}}}));
  nettest::Status call;
  ASSERT_TRUE(Run(call));
  EXPECT_FALSE(call.IsSuccess());
  ASSERT_EQ(dialogue->shown.size(), 1u);
  EXPECT_EQ(Last().title, "Scheduled maintenance");
  EXPECT_EQ(Last().message, "e_maintenance_message_format") << "no texts loaded: the label stands";
  EXPECT_EQ(Last().fontSize, 20);
  EXPECT_EQ(Last().type, CommonDialogueType::SomeButtons);
  EXPECT_EQ(Last().buttons, (std::vector<std::string>{"c_gototitle"}));
  EXPECT_EQ(Last().sound, CommonDialogueSoundType::ERROR);

  // Input is switched off on purpose, so that the check after the press proves the return switched
  // it on again and did not merely find it on.
  app::InputController::Disable();
  dialogue->Press(0);
  EXPECT_EQ(windows->closeAllCalls, 1);
  EXPECT_TRUE(app::InputController::IsEnable()) << "input comes back for the title";
  EXPECT_FALSE(lobby->backButtonDisabled);
  // Three steps with the windows still open must not bring the return forward; once open is false,
  // two are enough.
  Step(3);
  EXPECT_EQ(lobby->returns, 0) << "waits until every window has closed";
  windows->open = false;
  Step(2);
  EXPECT_EQ(lobby->returns, 1);
  EXPECT_FALSE(ApiUtility::IsGoingToTitle());
}

TEST_F(GameServerErrorTest, ServerCodesEndInTheirTitleDialogs) {
  struct Case {
    const char* name;
    nlohmann::ordered_json body;
    std::string title;
    std::string message;
  };
  // The first row has a maintenance code but no window data, so it gets the general dialog. Old
  // assets are the exception, with a title built on the code and an empty message.
  const Case cases[] = {
      {"maintenance without its window", {{"error_code", 10900300}}, "e_error_dialog_title", "e_title_return"},
      {"data not found", {{"error_code", 15000200}}, "e_error_dialog_title", "e_title_return"},
      {"suspended account", {{"error_code", 10020800}}, "e_error_dialog_title", "e_title_return"},
      {"unknown code", {{"error_code", 42}}, "e_error_dialog_title", "e_title_return"},
      {"old assets", {{"error_code", 10130005}}, "e_title_10130005", ""},
  };
  for (const auto& c : cases) {
    dialogue->shown.clear();
    server.Script("/game_server/api/users/status.mpac", ScriptedReply::MsgPack(c.body));
    nettest::Status call;
    // The call ends although nobody has pressed the button. Since it is never pressed, no return
    // to the title is under way when the next case starts.
    ASSERT_TRUE(Run(call)) << c.name;
    EXPECT_FALSE(call.IsSuccess()) << c.name;
    ASSERT_EQ(dialogue->shown.size(), 1u) << c.name;
    EXPECT_EQ(Last().title, c.title) << c.name;
    EXPECT_EQ(Last().message, c.message) << c.name;
    EXPECT_EQ(Last().buttons, (std::vector<std::string>{"c_gototitle"})) << c.name;
  }
}

TEST_F(GameServerErrorTest, OldApplicationShowsAnUpdateDialogThatNeverGoesAway) {
  GameDefine::GAMEDEFINE::URL_APP_STORE = "https://store.test/app";
  server.Always("/game_server/api/users/status.mpac", ScriptedReply::MsgPack({{"error_code", 10130002}}));
  nettest::Status call;
  ASSERT_TRUE(UntilDialogue(call));
  EXPECT_EQ(Last().type, CommonDialogueType::OK);
  EXPECT_EQ(Last().title, "e_exist_newappversion");
  EXPECT_EQ(Last().sound, CommonDialogueSoundType::NORMAL);
  EXPECT_TRUE(engine::SystemInfo::OpenedURLs().empty()) << "the first showing opens nothing";
  // Each press opens the address once and shows the dialog again, so after the third there are
  // three openings and four dialogs, counting the first showing.
  for (int press = 1; press <= 3; ++press) {
    dialogue->Press(0);
    EXPECT_EQ(engine::SystemInfo::OpenedURLs().size(), static_cast<std::size_t>(press));
    EXPECT_EQ(dialogue->shown.size(), static_cast<std::size_t>(press + 1)) << "the dialog comes back";
    EXPECT_TRUE(call.KeepWaiting()) << "the call stays held";
  }
  EXPECT_EQ(engine::SystemInfo::OpenedURLs().back(), "https://store.test/app");
  // The call is held and not sent again, however often the button is pressed.
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(GameServerErrorTest, UpdateAddressThatIsNeitherHttpsNorTheStoreIsNotOpened) {
  GameDefine::GAMEDEFINE::URL_APP_STORE = "javascript:alert(1)";
  server.Always("/game_server/api/users/status.mpac", ScriptedReply::MsgPack({{"error_code", 10130002}}));
  nettest::Status call;
  ASSERT_TRUE(UntilDialogue(call));
  // One press gives two dialogs and no opened address: refusing the address must not let the
  // player past the update dialog.
  dialogue->Press(0);
  EXPECT_TRUE(engine::SystemInfo::OpenedURLs().empty());
  EXPECT_EQ(dialogue->shown.size(), 2u) << "the dialog still comes back";
}

TEST_F(GameServerErrorTest, UnsupportedProtocolShowsADialogWithoutButtons) {
  // The version check is where an unsupported protocol is reported.
  server.Always("/game_server/api/versions/info.mpac", ScriptedReply::MsgPack({{"error_code", 10130001}}));
  Ostrel::Network::Api::Versions::Info call;
  ASSERT_TRUE(UntilDialogue(call));
  EXPECT_EQ(Last().type, CommonDialogueType::ZeroButton);
  EXPECT_EQ(Last().title, "e_title_return_title");
  EXPECT_FALSE(Last().callback);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "未対応バージョンエラー"));
  // With no button and no callback nothing can answer this dialog, so a few steps are enough to
  // show that the call does not end by itself.
  Step(10);
  EXPECT_TRUE(call.KeepWaiting()) << "stuck for the rest of the run";
}

// --- the return to the title ------------------------------------------------------------------

TEST_F(GameServerErrorTest, OnlyOneReturnToTheTitleRunsAtATime) {
  auto windows = InstallBackdrop();
  ApiUtility::GotoTitleByError(15000200);
  ApiUtility::GotoTitleByError(15000200);
  ASSERT_EQ(dialogue->shown.size(), 2u);
  // Copies of both callbacks, so the two dialogs can be answered in a chosen order. Both were
  // shown before either was pressed, which is how a second return could be asked for while the
  // first is running.
  auto first = dialogue->shown[0].callback;
  auto second = dialogue->shown[1].callback;
  first(0);
  EXPECT_TRUE(ApiUtility::IsGoingToTitle());
  // The first press has set the mark and is waiting for the windows, so this one finds a return
  // under way and must not close them a second time.
  second(0);
  EXPECT_EQ(windows->closeAllCalls, 1) << "the second press starts nothing";
  windows->open = false;
  Step(3);
  EXPECT_EQ(lobby->returns, 1);
  EXPECT_FALSE(ApiUtility::IsGoingToTitle());

  // Once it ended, a later press returns again.
  windows->open = true;
  // The windows are opened again so that the second return has to wait like the first. The count
  // of returns adds up, hence 2 at the end.
  ApiUtility::GotoTitleByError(15000200);
  dialogue->Press(0);
  windows->open = false;
  Step(3);
  EXPECT_EQ(lobby->returns, 2);
}

// InstallBackdrop is left out here on purpose. The press must still clear the mark, or every later
// return would be taken for one already running.
TEST_F(GameServerErrorTest, WithoutABackdropTheTitleButtonReturnsNowhere) {
  ApiUtility::GotoTitleByError(15000200);
  dialogue->Press(0);
  Step(3);
  EXPECT_EQ(lobby->returns, 0);
  EXPECT_FALSE(ApiUtility::IsGoingToTitle()) << "the mark is cleared, so a later return can run";
}

TEST_F(GameServerErrorTest, ALostConnectionWithoutADialogToShowEndsTheCallInsteadOfHolding) {
  Ostrel::Network::Services::NetServices::SetCommonDialogue(nullptr);
  server.Script("/game_server/api/users/status.mpac", ScriptedReply::Dropped());
  nettest::Status call;
  // The limit turns a call that is held with no dialog to release it into a failed assertion after
  // five seconds, not an endless wait.
  ASSERT_TRUE(Run(call, std::chrono::seconds(5)));
  EXPECT_FALSE(call.IsSuccess());
}

TEST_F(GameServerErrorTest, AReturnStoppedOnTheWayDoesNotBlockTheNextOne) {
  auto windows = InstallBackdrop();
  ApiUtility::GotoTitleByError(15000200);
  dialogue->Press(0);
  ASSERT_TRUE(ApiUtility::IsGoingToTitle());
  // Stops the return halfway, with the windows still open. No step follows before the check, so
  // the mark has to be cleared by the stop itself; a mark left set would make the next press do
  // nothing.
  lobby->host->StopAllRoutines();
  EXPECT_FALSE(ApiUtility::IsGoingToTitle());
  ApiUtility::GotoTitleByError(15000200);
  dialogue->Press(0);
  windows->open = false;
  Step(3);
  // Only the second return got through, so the count is 1.
  EXPECT_EQ(lobby->returns, 1);
}

}  // namespace
