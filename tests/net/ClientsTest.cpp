#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/apicore/Api.h"
#include "net/apicore/clients/EngineWebClient.h"
#include "net/apicore/clients/MockClient.h"
#include "net/apicore/clients/VyWebClient.h"
#include "net/apicore/exception/ExceptionHandler.h"
#include "net/transport/ClientFactory.h"
#include "net/transport/HttpBackend/Client.h"
#include "tests/net/TestCalls.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedServer.h"

namespace {

using ApiCore::Bytes;
using ApiCore::StringTable;
using test_support::ScriptedReply;

class ClientsTest : public engine::testing::EngineTest {
 protected:
  bool StepUntil(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  test_support::ScriptedServer server;
};

TEST_F(ClientsTest, MockClientAnswersAfterItsDelayWithThePostedBytes) {
  ApiCore::Clients::MockClient mock(0.5f);
  StringTable headers{{"Content-Type", "application/json"}};
  auto post = mock.Post("http://unused/x", Bytes{'{', '}'}, headers);
  auto get = mock.Get("http://unused/y", headers);
  Step(29);
  EXPECT_FALSE(post->IsDone());
  Step(1);
  EXPECT_TRUE(post->IsDone());
  EXPECT_EQ(*post->Data(), (Bytes{'{', '}'}));
  EXPECT_TRUE(get->Data()->empty());
  EXPECT_EQ(post->ResponseHeaders()->Get("Content-Type"), "application/json");
  EXPECT_EQ(post->HttpStatusCode(), 200);

  auto withStatus = mock.Get("http://unused/z", StringTable{{"STATUS", "HTTP/1.1 404 Not Found"}});
  EXPECT_EQ(withStatus->HttpStatusCode(), 404);
  auto malformed = mock.Get("http://unused/z", StringTable{{"STATUS", "HTTP/1.1 404"}});
  EXPECT_FALSE(malformed->HttpStatusCode());
}

TEST_F(ClientsTest, MockClientEchoesACallBackAsItsReply) {
  ApiCore::Api<>::SetClient(std::make_shared<ApiCore::Clients::MockClient>(0.0f));
  // The posted body is read back as the reply: the form becomes the envelope.
  ApiCore::Api<>::CommonForm()["error_code"] = 7;
  nettest::Status call;
  EXPECT_FALSE(call.KeepWaiting());
  ASSERT_TRUE(call.IsSuccess()) << call.Error();
  EXPECT_EQ(call.GetResponseData()->error_code, 7);
}

TEST_F(ClientsTest, StatusLineRule) {
  using ApiCore::Clients::EngineWebClient;
  struct Case {
    std::string line;
    std::optional<int32_t> status;
  };
  const Case cases[] = {{"HTTP/1.1 200 OK", 200}, {"HTTP/1.1 503 Service Unavailable", 503}, {"HTTP/2 200", std::nullopt},
                        {"HTTP/1.1 abc OK", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(EngineWebClient::StatusOf(StringTable{{"STATUS", c.line}}), c.status) << c.line;
  EXPECT_FALSE(EngineWebClient::StatusOf(StringTable{}));
}

TEST_F(ClientsTest, DefaultClientIsTheEngineRequestAndWorksOverLoopback) {
  server.Script("/game_server/api/users/status.mpac", ScriptedReply::Json({{"error_code", 0}, {"message", {{"value", 3}}}}));
  ApiCore::Api<>::SetBaseURL(server.BaseUrl());
  nettest::Status call;
  ASSERT_TRUE(StepUntil([&] { return !call.KeepWaiting(); }));
  ASSERT_TRUE(call.IsSuccess()) << call.Error();
  EXPECT_EQ(call.GetResponseData()->message->value, 3);
  EXPECT_EQ(call.HttpStatusCode(), 200);

  ApiCore::Api<>::AddExceptionHandler(std::make_shared<ApiCore::Exception::ExceptionHandler<>>([](const std::exception&) { return true; }));
  ApiCore::Api<>::SetBaseURL("http://127.0.0.1:1");
  nettest::Status refused;
  ASSERT_TRUE(StepUntil([&] { return !refused.KeepWaiting(); }));
  EXPECT_TRUE(refused.Error().starts_with("Connection Error : ")) << refused.Error() << " status " << refused.HttpStatusCode().value_or(99);
}

TEST_F(ClientsTest, VyWebRequestReportsTheTransportResult) {
  auto* transport = VyWeb::ClientFactory::Create();
  ApiCore::Clients::VyWebClient client(transport);
  server.Script("/missing", ScriptedReply::Status(404));
  server.Script("/slow", ScriptedReply::Raw("late", "text/plain").WithDelay(std::chrono::milliseconds(300)));

  auto missing = client.Get(server.BaseUrl() + "/missing", StringTable{});
  EXPECT_FALSE(missing->IsDone());
  EXPECT_FALSE(missing->HttpStatusCode()) << "no value before a response exists";
  ASSERT_TRUE(StepUntil([&] { return missing->IsDone(); }));
  EXPECT_EQ(missing->HttpStatusCode(), 404);
  EXPECT_EQ(missing->Error(), "404");

  auto failed = client.Get("http://127.0.0.1:1/none", StringTable{});
  ASSERT_TRUE(StepUntil([&] { return failed->IsDone(); }));
  EXPECT_EQ(failed->HttpStatusCode(), -1);
  EXPECT_TRUE(failed->Error()) << "the failure's text";

  auto slow = client.Post(server.BaseUrl() + "/slow", Bytes{'x'}, StringTable{});
  Step();
  slow.reset();  // releasing a running request aborts it
  EXPECT_EQ(dynamic_cast<VyWeb::HttpBackend::Client*>(transport)->RunningCount(), 0u);

  // Requests that outlive their transport client stay harmless.
  auto orphan = client.Get(server.BaseUrl() + "/slow", StringTable{});
  Step();
  VyWeb::ClientFactory::Destroy(transport);
  EXPECT_EQ(client.Client(), nullptr);
  orphan.reset();
  EXPECT_FALSE(client.Get(server.BaseUrl() + "/slow", StringTable{})->HttpStatusCode());
}

TEST_F(ClientsTest, AbortedVyWebRequestIsAConnectionError) {
  auto* transport = VyWeb::ClientFactory::Create();
  ApiCore::Api<>::SetClient(std::make_shared<ApiCore::Clients::VyWebClient>(transport));
  ApiCore::Api<>::SetBaseURL(server.BaseUrl());
  std::vector<std::string> failures;
  ApiCore::Api<>::AddExceptionHandler(std::make_shared<ApiCore::Exception::ExceptionHandler<>>([&](const std::exception& e) {
    failures.push_back(e.what());
    return true;
  }));
  server.Always("/game_server/api/users/status.mpac", ScriptedReply::Json({{"error_code", 0}}).WithDelay(std::chrono::milliseconds(300)));
  nettest::Status call;
  call.KeepWaiting();
  auto* request = dynamic_cast<ApiCore::Clients::VyWebClient::Request*>(call.Request());
  ASSERT_NE(request, nullptr);
  // Abort the transport result under the request, as another owner could.
  auto* backend = dynamic_cast<VyWeb::HttpBackend::Client*>(transport);
  ASSERT_EQ(backend->WaitingCount(), 1u);
  Step();
  ASSERT_EQ(backend->RunningCount(), 1u);
  transport->Abort(request->Result());
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->HttpStatusCode(), -2);
  EXPECT_FALSE(request->Error());
  EXPECT_FALSE(call.KeepWaiting());
  EXPECT_TRUE(call.Error().starts_with("Connection Error : ")) << call.Error();
}

}  // namespace
