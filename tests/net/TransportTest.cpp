#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/SceneObject.h"
#include "net/transport/ClientFactory.h"
#include "net/transport/HttpBackend/Client.h"
#include "net/transport/Logger.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RawRequestCapture.h"
#include "tests/support/ScriptedServer.h"

namespace {

using test_support::ScriptedReply;
using test_support::ScriptedServer;
using VyWeb::ResponseErrorCode;

class TransportTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    client = dynamic_cast<VyWeb::HttpBackend::Client*>(VyWeb::ClientFactory::Create());
    ASSERT_NE(client, nullptr);
  }

  // Steps frames (with a little real time for the network) until the condition holds.
  bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  VyWeb::Request Get(const std::string& path) { return VyWeb::Request(server.BaseUrl() + path); }

  ScriptedServer server;
  VyWeb::HttpBackend::Client* client = nullptr;
};

TEST_F(TransportTest, FactoryMakesAClientOnItsOwnObjectAndDestroysIt) {
  engine::SceneObject* object = client->GetSceneObject();
  EXPECT_EQ(object->Name(), "VyWeb.HttpBackend");
  engine::Ref<engine::SceneObject> ref(object);
  VyWeb::ClientFactory::Destroy(client);
  EXPECT_FALSE(ref) << "destroyed at once";
}

TEST_F(TransportTest, SerialQueueSendsOneRequestAtATimeInOrder) {
  server.Script("/a", ScriptedReply::Raw("A", "text/plain").WithDelay(std::chrono::milliseconds(150)));
  server.Script("/b", ScriptedReply::Raw("B", "text/plain"));
  auto first = client->Send(Get("/a"));
  auto second = client->Send(Get("/b"));
  EXPECT_EQ(client->WaitingCount(), 2u) << "nothing starts before the component's update";

  Step();
  const int64_t firstStarted = engine::Time::FrameCount();
  EXPECT_EQ(client->RunningCount(), 1u);
  EXPECT_EQ(client->WaitingCount(), 1u);

  int64_t firstDone = 0, secondStarted = 0;
  ASSERT_TRUE(StepUntil([&] {
    if (!firstDone && first->IsDone()) firstDone = engine::Time::FrameCount();
    if (!secondStarted && client->WaitingCount() == 0) secondStarted = engine::Time::FrameCount();
    if (!first->IsDone()) EXPECT_LE(server.RequestCount(), 1u) << "the second waits while the first is in flight";
    return second->IsDone();
  }));
  EXPECT_GT(secondStarted, firstDone) << "the next one starts on the frame after the previous one was removed";
  EXPECT_GE(secondStarted, firstStarted + 2);
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].path, "/a");
  EXPECT_EQ(seen[1].path, "/b");
  EXPECT_EQ(first->Response()->GetString(), "A");
}

TEST_F(TransportTest, ParallelConfigurationStartsOnePerFrameWithoutWaiting) {
  client->SetConfig(VyWeb::ClientConfig{VyWeb::ClientConfig::ExecOrder::Parallel});
  server.Always("/slow", ScriptedReply::Raw("s", "text/plain").WithDelay(std::chrono::milliseconds(200)));
  auto a = client->Send(Get("/slow"));
  auto b = client->Send(Get("/slow"));
  Step();
  EXPECT_EQ(client->RunningCount(), 1u);
  Step();
  EXPECT_EQ(client->RunningCount(), 2u);
  ASSERT_TRUE(StepUntil([&] { return a->IsDone() && b->IsDone(); }));
}

TEST_F(TransportTest, StatusesMapToTheirResultKinds) {
  struct Case {
    std::string path;
    ScriptedReply reply;
    ResponseErrorCode expected;
    int status;
  };
  std::vector<Case> cases;
  cases.push_back({"/ok", ScriptedReply::Raw("body", "text/plain"), ResponseErrorCode::Success, 200});
  cases.push_back({"/created", ScriptedReply::Raw("x", "text/plain", 201), ResponseErrorCode::ReturnStatusCode2xxNon200, 201});
  cases.push_back({"/none", ScriptedReply::Status(204), ResponseErrorCode::ReturnStatusCode2xxNon200, 204});
  cases.push_back({"/moved", ScriptedReply::Redirect("/moved-again"), ResponseErrorCode::ReturnStatusCode3xx, 302});
  cases.push_back({"/missing", ScriptedReply::Status(404), ResponseErrorCode::ReturnStatusCode4xx, 404});
  cases.push_back({"/broken", ScriptedReply::Raw("<html>", "text/html", 503), ResponseErrorCode::ReturnStatusCode5xx, 503});
  server.Always("/moved-again", ScriptedReply::Redirect("/moved"));
  for (auto& c : cases) {
    server.Script(c.path, c.reply);
    auto result = client->Send(Get(c.path));
    ASSERT_TRUE(StepUntil([&] { return result->IsDone(); })) << c.path;
    ASSERT_TRUE(result->Response()) << c.path;
    EXPECT_EQ(result->Response()->Error(), c.expected) << c.path;
    EXPECT_EQ(result->Response()->StatusCode(), c.status) << c.path;
    EXPECT_FALSE(result->Response()->Exception()) << c.path;
  }
  auto none = server.Requests();
  EXPECT_EQ(none.size(), cases.size() + 1) << "one redirect was followed, no more";
}

TEST_F(TransportTest, ReplyHeadersAndBodyAreKept) {
  server.Script("/h", ScriptedReply::Raw("pong", "text/plain").WithHeader("X-App-Custom-Token", "t0k"));
  auto result = client->Send(Get("/h"));
  ASSERT_TRUE(StepUntil([&] { return result->IsDone(); }));
  auto response = result->Response();
  EXPECT_EQ(response->Headers().Get("X-App-Custom-Token"), "t0k");
  EXPECT_EQ(response->GetString(), "pong");
}

TEST_F(TransportTest, AbortOfAQueuedRequestNeverReachesTheServer) {
  server.Always("/slow", ScriptedReply::Raw("s", "text/plain").WithDelay(std::chrono::milliseconds(100)));
  auto running = client->Send(Get("/slow"));
  auto queued = client->Send(Get("/slow"));
  Step();
  client->Abort(queued);
  EXPECT_TRUE(queued->IsDone());
  EXPECT_EQ(queued->Response()->Error(), ResponseErrorCode::Aborted);
  EXPECT_EQ(queued->Response()->StatusCode(), 0);
  ASSERT_TRUE(StepUntil([&] { return running->IsDone(); }));
  Step(5);
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(TransportTest, AbortOfARunningRequestFinishesAtOnceAndItsLateReplyIsDropped) {
  server.Script("/slow", ScriptedReply::Raw("late", "text/plain").WithDelay(std::chrono::milliseconds(150)));
  server.Script("/next", ScriptedReply::Raw("next", "text/plain"));
  auto result = client->Send(Get("/slow"));
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
  ASSERT_FALSE(result->IsDone());
  client->Abort(result);
  EXPECT_TRUE(result->IsDone());
  EXPECT_EQ(result->Response()->Error(), ResponseErrorCode::Aborted);
  // The platform request runs on; its completion must find nothing to touch.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  auto next = client->Send(Get("/next"));
  ASSERT_TRUE(StepUntil([&] { return next->IsDone(); }));
  EXPECT_EQ(result->Response()->Error(), ResponseErrorCode::Aborted);
  EXPECT_EQ(result->Response()->StatusCode(), 0);
  EXPECT_EQ(next->Response()->GetString(), "next");
}

TEST_F(TransportTest, AbortAfterTheResultWasDroppedMarksItsReplyAborted) {
  server.Script("/ok", ScriptedReply::Raw("ok", "text/plain"));
  auto result = client->Send(Get("/ok"));
  ASSERT_TRUE(StepUntil([&] { return result->IsDone(); }));
  Step();
  EXPECT_EQ(client->RunningCount(), 0u);
  client->Abort(result);
  EXPECT_EQ(result->Response()->Error(), ResponseErrorCode::Aborted);
  EXPECT_EQ(result->Response()->StatusCode(), 0);
}

TEST_F(TransportTest, FailuresOfTheExchangeAreFailedWithTheirReason) {
  server.Script("/slow", ScriptedReply::Raw("late", "text/plain").WithDelay(std::chrono::milliseconds(3000)));
  server.Script("/drop", ScriptedReply::Dropped());
  VyWeb::Request slow = Get("/slow");
  slow.timeOut = 0.2f;
  auto timedOut = client->Send(slow);
  auto dropped = client->Send(Get("/drop"));
  auto badUrl = client->Send(VyWeb::Request("ftp://127.0.0.1/file"));
  ASSERT_TRUE(StepUntil([&] { return timedOut->IsDone() && dropped->IsDone() && badUrl->IsDone(); }));
  for (const auto& result : {timedOut, dropped, badUrl}) {
    EXPECT_EQ(result->Response()->Error(), ResponseErrorCode::Failed);
    EXPECT_EQ(result->Response()->StatusCode(), 0);
    EXPECT_TRUE(result->Response()->Exception());
  }
  EXPECT_NE(timedOut->Response()->Exception()->find("timed out"), std::string::npos) << *timedOut->Response()->Exception();
}

TEST_F(TransportTest, PostWithoutDataGoesOutWithoutBody) {
  VyWeb::Logger::SetLevel(VyWeb::Logger::Level::Debug);
  server.Always("/p", ScriptedReply::Status(204));
  VyWeb::Request empty = Get("/p");
  empty.method = VyWeb::RequestMethod::POST;
  VyWeb::Request full = Get("/p");
  full.method = VyWeb::RequestMethod::POST;
  full.postData = std::vector<uint8_t>{'{', '}'};
  auto a = client->Send(empty);
  auto b = client->Send(full);
  ASSERT_TRUE(StepUntil([&] { return a->IsDone() && b->IsDone(); }));
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_TRUE(seen[0].body.empty());
  EXPECT_EQ(seen[1].body, "{}");
  bool warned = false, logged = false;
  for (const auto& [level, text] : VyWeb::Logger::LogList()) {
    warned |= level == VyWeb::Logger::Level::Warn && text == "postData is null";
    logged |= text == "SetPostDataLength:2";
  }
  EXPECT_TRUE(warned);
  EXPECT_TRUE(logged);
}

TEST_F(TransportTest, LoggerRecordsNothingAtItsInitialLevel) {
  server.Script("/p", ScriptedReply::Status(204));
  VyWeb::Request post = Get("/p");
  post.method = VyWeb::RequestMethod::POST;
  auto result = client->Send(post);
  ASSERT_TRUE(StepUntil([&] { return result->IsDone(); }));
  EXPECT_TRUE(VyWeb::Logger::LogList().empty());
}

TEST_F(TransportTest, HeadersGoOutUnchangedAndInTableOrder) {
  test_support::RawRequestCapture wire;
  VyWeb::Request request(wire.BaseUrl() + "/game_server/api/users/status.mpac");
  request.method = VyWeb::RequestMethod::POST;
  request.headers.Set("X-oXa-Application-Platform", "google");
  request.headers.Set("X-App-Custom-Token", "");
  request.headers.Set("Accept", "application/x-msgpack, application/json");
  request.headers.Set("Content-Type", "application/json");
  request.postData = std::vector<uint8_t>{'{', '}'};
  auto result = client->Send(request);
  ASSERT_TRUE(StepUntil([&] { return result->IsDone(); }));
  ASSERT_TRUE(wire.WaitForRequests(1));
  std::vector<std::pair<std::string, std::string>> sent;
  const auto received = wire.Requests();
  for (const auto& header : received.at(0).headers) {
    if (request.headers.Contains(header.first)) sent.push_back(header);
  }
  EXPECT_EQ(sent, request.headers.Entries());
}

class Waiter : public engine::Behaviour {};

engine::Routine AwaitResult(std::shared_ptr<VyWeb::IAsyncResult> result, std::shared_ptr<bool> resumed) {
  co_await result->WaitHandle();
  *resumed = result->IsDone();
}

TEST_F(TransportTest, WaitHandleEndsWhenTheRequestIsFinished) {
  server.Script("/w", ScriptedReply::Raw("w", "text/plain").WithDelay(std::chrono::milliseconds(50)));
  auto result = client->Send(Get("/w"));
  auto resumed = std::make_shared<bool>(false);
  engine::SceneObject::Create("waiter")->AddComponent<Waiter>()->StartRoutine(AwaitResult(result, resumed));
  ASSERT_TRUE(StepUntil([&] { return *resumed; }));
  EXPECT_TRUE(result->WaitHandle() ? !result->WaitHandle().IsRunning() : true);
}

}  // namespace
