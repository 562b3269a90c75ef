// Calls through the game's client stack: call object, VyWebClient, the transport component and
// the platform HTTP client, against the scripted server over loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/SceneObject.h"
#include "net/apicore/Api.h"
#include "net/apicore/clients/VyWebClient.h"
#include "net/apicore/exception/ExceptionHandler.h"
#include "net/gameserver/ResponseTimeoutException.h"
#include "net/models/ResponseVersionInfo.h"
#include "net/transport/ClientFactory.h"
#include "tests/net/TestCalls.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedServer.h"

namespace {

using ApiCore::Api;
using ApiCore::RequestInterruptedState;
using test_support::ScriptedReply;
using namespace nettest;

// The attribute gives the path with a .json ending, while the test scripts the same path ending in
// .mpac. The stack therefore has to swap the extension before it sends, or the scripted server
// would have no reply for the call.
class VersionsInfo : public ApiCore::Api<VersionsInfo, CommonResponse<Ostrel::Network::Models::ResponseVersionInfo>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/versions/info.json"};
};

class EndToEndTest : public engine::testing::EngineTest {
 protected:
  // The base set-up runs first, then the static settings of Api<> are pointed at this fixture's
  // server. The server is a member, so it already exists and BaseUrl can be asked here. A test
  // must start its calls after this point.
  void SetUp() override {
    EngineTest::SetUp();
    Api<>::SetClient(std::make_shared<ApiCore::Clients::VyWebClient>(VyWeb::ClientFactory::Create()));
    Api<>::SetBaseURL(server.BaseUrl());
    Api<>::SetDefaultTimeout(30);
    Api<>::CommonHeaders().Set("X-oXa-Application-Platform", "google");
    // The value is the text "3", not a number, and it sits at the top level of each sent body. The
    // body checks below rely on that: {"proto_ver":"3"} alone, or followed by "message".
    Api<>::CommonForm()["proto_ver"] = "3";
  }

  // Polls the call once a frame, as a waiting routine would, with real time for the network.
  bool Run(ApiCore::ApiBase& call, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // A steady clock keeps the limit right even if the system time is changed during a test.
    auto until = std::chrono::steady_clock::now() + limit;
    while (call.KeepWaiting()) {
      // The limit is checked only after KeepWaiting has said the call is still busy, so a call
      // that ends just past the limit still counts as finished. A false result means it never
      // ended.
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Registers a handler for std::exception that keeps the text and returns true to report the
  // failure as dealt with. The lambda holds the fixture's pointer, so it may run only while the
  // fixture is alive.
  void AcceptFailures() {
    Api<>::AddExceptionHandler(std::make_shared<ApiCore::Exception::ExceptionHandler<>>([this](const std::exception& e) {
      failures.push_back(e.what());
      return true;
    }));
  }

  test_support::ScriptedServer server;
  std::vector<std::string> failures;
};

TEST_F(EndToEndTest, MessagePackReplyIsReadIntoTheTypedEnvelope) {
  server.Script("/game_server/api/versions/info.mpac",
                ScriptedReply::MsgPack({{"error_code", 0},
                                        {"message",
                                         {{"error_message", ""},
                                          {"status_code", "0"},
                                          {"target_version", {{"proto_ver", 3}, {"api_url", "https://api.test/"}, {"asset_ver", "a9"}}},
                                          {"extra_key_from_a_newer_server", {1, 2, 3}}}}})
                    .WithHeader("X-App-Time", "2017-03-02T09:05:03"));
  VersionsInfo call;
  ASSERT_TRUE(Run(call));
  ASSERT_TRUE(call.IsSuccess()) << call.Error();
  auto reply = call.GetResponseData();
  ASSERT_TRUE(reply && reply->message && reply->message->target_version);
  EXPECT_TRUE(reply->IsSuccess());
  EXPECT_EQ(reply->message->status_code, "0");
  EXPECT_EQ(reply->message->target_version->api_url, "https://api.test/");
  EXPECT_EQ(reply->message->target_version->asset_ver, "a9");
  // The reply has target_version but no latest_version. A missing key leaves the optional member
  // empty and is not an error, just as the extra key is skipped.
  EXPECT_FALSE(reply->message->latest_version);
  EXPECT_EQ(call.ResponseHeaders().Get("x-app-time"), "2017-03-02T09:05:03") << "reply headers compare without case";
  EXPECT_EQ(call.HttpStatusCode(), 200);

  auto seen = server.Requests().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.Header("X-oXa-Application-Platform"), "google");
  EXPECT_EQ(seen.Header("Content-Type"), "application/json");
  EXPECT_FALSE(seen.Header("Accept")) << "a call without request data sends no Accept";
  // With no request data there is no "message" key at all, only the common form.
  EXPECT_EQ(seen.JsonBody().dump(), R"({"proto_ver":"3"})");
}

TEST_F(EndToEndTest, JsonReplyOfAnErrorStatusIsStillRead) {
  // The path asks for .mpac but the answer is JSON, so the reader has to go by the reply's
  // Content-Type and not by the path.
  server.Script("/game_server/api/weapons/sell.mpac",
                ScriptedReply::Json({{"error_code", 10900100}, {"maintenance", {{"title", "down"}, {"maintenance_type", 1}}}}, 503));
  Sell call(SellRequest{std::vector<std::string>{"w"}, 3});
  ASSERT_TRUE(Run(call));
  ASSERT_TRUE(call.IsSuccess()) << "the envelope carries the error, not the status";
  EXPECT_EQ(call.GetResponseData()->error_code, 10900100);
  ASSERT_TRUE(call.GetResponseData()->maintenance);
  EXPECT_EQ(call.GetResponseData()->maintenance->title, "down");
  EXPECT_EQ(server.Requests().at(0).Header("Accept"), "application/x-msgpack, application/json");
  EXPECT_EQ(server.Requests().at(0).JsonBody().dump(), R"({"proto_ver":"3","message":{"weapon_ids":["w"],"use_fc":3}})");
}

TEST_F(EndToEndTest, LostConnectionAndUnreadableRepliesFailTheCall) {
  AcceptFailures();
  struct Case {
    ScriptedReply reply;
    std::string errorStart;
  };
  // Each case fails one stage later than the one before: connecting, choosing a reader by
  // Content-Type, decoding the bytes, and filling the typed envelope. The data part of the second
  // message is the body in hex, beginning with 3C for '<'. The byte C1 is never assigned in
  // MessagePack, so no decoder can accept it.
  const Case cases[] = {
      {ScriptedReply::Dropped(), "Connection Error : "},
      {ScriptedReply::Raw("<html>oops</html>", "text/html", 500), "Not Supported Content-Type : text/html data=3C68746D6C3E"},
      {ScriptedReply::Raw("\xc1\xc1", "application/x-msgpack"), "malformed MessagePack"},
      {ScriptedReply::Json({{"error_code", "zero"}}), "cannot read text as int32 at 'error_code'"},
  };
  for (const auto& c : cases) {
    server.Script("/game_server/api/users/status.mpac", c.reply);
    Status call;
    ASSERT_TRUE(Run(call));
    EXPECT_FALSE(call.IsSuccess());
    EXPECT_TRUE(call.Error().starts_with(c.errorStart)) << call.Error();
  }
}

TEST_F(EndToEndTest, CallTimeOutAbortsTheTransportAndARetryGetsTheReply) {
  Api<>::AddExceptionHandler(std::make_shared<ApiCore::Exception::ExceptionHandler<Ostrel::Network::Exceptions::ResponseTimeoutException>>(
      [this](const Ostrel::Network::Exceptions::ResponseTimeoutException& e) {
        failures.push_back(e.what());
        // Puts the call on hold: KeepWaiting stays true until another state is set, which is what
        // the check after the loop relies on.
        e.GetApiBase()->SetRequestState(RequestInterruptedState::Interrupted);
        return true;
      }));
  // Replies for one path are used in the order scripted. The first takes 2000 ms and has no
  // message. The second comes at once with value 1, so reading 1 at the end proves the retry's
  // reply was taken.
  server.Script("/game_server/api/users/status.mpac", ScriptedReply::Json({{"error_code", 0}}).WithDelay(std::chrono::milliseconds(2000)));
  server.Script("/game_server/api/users/status.mpac", ScriptedReply::Json({{"error_code", 0}, {"message", {{"value", 1}}}}));
  Status call;
  call.SetTimeout(0.25);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Run does not fit here, because an interrupted call keeps waiting and Run would only stop at
  // its limit. This loop ends as soon as the handler has recorded the time-out.
  while (failures.empty() && std::chrono::steady_clock::now() < until) {
    call.KeepWaiting();
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(failures, (std::vector<std::string>{"Timed Out!"}));
  EXPECT_TRUE(call.KeepWaiting()) << "held while the dialog would be open";
  // The time-out counts frames, which this loop steps far faster than real time: give the
  // retry room, so a loaded machine's slow loopback reply is not a second time-out.
  call.SetTimeout(60);
  call.SetRequestState(RequestInterruptedState::Retry);
  ASSERT_TRUE(Run(call));
  ASSERT_TRUE(call.IsSuccess()) << call.Error();
  EXPECT_EQ(call.GetResponseData()->message->value, 1);
}

// The log is passed by value, so the coroutine frame holds its own share of it across every
// suspension. The calls are locals of that frame too. Awaiting resumes after a failure as well,
// hence the check of IsSuccess before each entry.
engine::Routine TwoCalls(std::shared_ptr<std::vector<std::string>> log) {
  Status first;
  co_await first;
  log->push_back(first.IsSuccess() ? "first" : "first failed");
  Sell second(SellRequest{std::vector<std::string>{"a"}, std::nullopt});
  co_await second;
  log->push_back(second.IsSuccess() ? "second" : "second failed");
}

class Screen : public engine::Behaviour {};

TEST_F(EndToEndTest, ScreenRoutineAwaitsCallsOneAfterAnother) {
  server.Always("/game_server/api/users/status.mpac", ScriptedReply::MsgPack({{"error_code", 0}}));
  server.Always("/game_server/api/weapons/sell.mpac", ScriptedReply::MsgPack({{"error_code", 0}}));
  auto log = std::make_shared<std::vector<std::string>>();
  engine::SceneObject::Create("screen")->AddComponent<Screen>()->StartRoutine(TwoCalls(log));
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (log->size() < 2 && std::chrono::steady_clock::now() < until) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(*log, (std::vector<std::string>{"first", "second"}));
  // Two requests for two awaits show that no call was sent twice.
  EXPECT_EQ(server.RequestCount(), 2u);
}

}  // namespace
