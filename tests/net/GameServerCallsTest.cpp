// Every game-server call made through the client stack over loopback, its request held against
// a committed golden file (request line, headers in wire order, body) and its reply read from
// the sample reply of its model.
//
// After a deliberate change of a request, rewrite the goldens with
//   GAME_WRITE_GOLDEN=1 ./net_tests --gtest_filter='GameServerCallsTest.*'
// and review the diff.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <unistd.h>

#include "app/ApplicationEnvironment.h"
#include "app/TimeManager.h"
#include "engine/Resources.h"
#include "net/apicore/Api.h"
#include "net/apicore/clients/VyWebClient.h"
#include "net/apicore/exception/ExceptionHandler.h"
#include "net/transport/ClientFactory.h"
#include "platform/DateTime.h"
#include "tests/net/GameServerCallCases.h"
#include "tests/net/ReplySamples.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RawRequestCapture.h"
#include "tests/support/ScriptedServer.h"

namespace {

using ApiCore::Api;
using nettest::GameServerCallCase;
using test_support::ScriptedReply;

std::string GoldenPath(const std::string& name) {
  return std::string(GAME_SOURCE_DIR) + "/tests/net/golden/calls/" + name + ".txt";
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// An HTTP reply carrying the bare envelope of a successful call, as MessagePack.
std::string EnvelopeReply() {
  const auto body = nlohmann::json::to_msgpack(nlohmann::json{{"error_code", 0}});
  return "HTTP/1.1 200 OK\r\nContent-Type: application/x-msgpack\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + std::string(body.begin(), body.end());
}

class GameServerCallsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Api<>::SetClient(std::make_shared<ApiCore::Clients::VyWebClient>(VyWeb::ClientFactory::Create()));
    SetUpLikeTheClient();
    // A failure ends its call with the error instead of leaving the test.
    Api<>::AddExceptionHandler(std::make_shared<ApiCore::Exception::ExceptionHandler<>>([](const std::exception&) { return true; }));
    // A frozen game clock, so that request_time is the same on every run.
    app::TimeManager::Initialize(app::TimeManager::Mode::Absolute,
                                 *platform::DateTime::FromParts(2017, 3, 2, 9, 5, 3, 0, platform::DateTimeKind::Utc));
  }

  // The common headers and form the game's set-up gives every call.
  void SetUpLikeTheClient() {
    Api<>::SetDefaultTimeout(30);
    Api<>::CommonHeaders().Set("X-oXa-Application-Platform", "google");
    Api<>::CommonHeaders().Set("X-oXa-Application-Device-Model", "Test Device");
    Api<>::CommonHeaders().Set("X-oXa-Application-Os-Version", "Test OS 1.0");
    Api<>::CommonForm()["proto_ver"] = "7";
    Api<>::SetRequestTimeProvider([] {
      const platform::DateTime now = app::TimeManager::UtcNow();
      char text[32];
      std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                    now.Minute(), now.Second());
      return std::make_pair(std::string("request_time"), std::string(text));
    });
  }

  bool Run(ApiCore::ApiBase& call, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (call.KeepWaiting()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // The request as the golden keeps it: what the call is, then the request as sent.
  static std::string Describe(const GameServerCallCase& c, const ApiCore::ApiBase& call,
                              const test_support::RawRequest& seen) {
    std::ostringstream out;
    out << "reply: " << ApiCore::TypeName(call.ResponseDataType()) << "\n";
    out << "own filter: " << (c.ownFilter.empty() ? "-" : c.ownFilter) << "\n";
    out << "\n" << seen.requestLine << "\n";
    for (const auto& [name, value] : seen.headers) {
      // The port is chosen at run time.
      out << name << ": " << (name == "Host" || name == "host" ? std::string("<loopback>") : value) << "\n";
    }
    out << "\n" << seen.body << "\n";
    return out.str();
  }
};

TEST_F(GameServerCallsTest, EveryCallSendsItsGoldenRequestAndReadsItsReply) {
  const bool rewrite = std::getenv("GAME_WRITE_GOLDEN") != nullptr;
  if (rewrite) std::filesystem::create_directories(std::string(GAME_SOURCE_DIR) + "/tests/net/golden/calls");

  for (const GameServerCallCase& c : nettest::GameServerCallCases()) {
    SCOPED_TRACE(c.name);

    // The request as it goes over the wire, header order included.
    test_support::RawRequestCapture capture(EnvelopeReply());
    Api<>::SetBaseURL(capture.BaseUrl());
    auto captured = c.make();
    ASSERT_TRUE(Run(*captured));
    EXPECT_TRUE(captured->IsSuccess()) << captured->Error();
    ASSERT_TRUE(capture.WaitForRequests(1));
    const test_support::RawRequest seen = capture.Requests().at(0);
    const std::string described = Describe(c, *captured, seen);
    if (rewrite) {
      std::ofstream(GoldenPath(c.name), std::ios::binary) << described;
    } else {
      const std::string golden = ReadText(GoldenPath(c.name));
      ASSERT_FALSE(golden.empty()) << "no golden file " << GoldenPath(c.name);
      EXPECT_EQ(described, golden);
    }

    // The same call against the scripted server, answered with its model's sample reply.
    test_support::ScriptedServer server;
    Api<>::SetBaseURL(server.BaseUrl());
    const std::string path = seen.requestLine.substr(5, seen.requestLine.find_first_of("? ", 5) - 5);
    // A model without a sample yet is answered with the bare envelope.
    const auto sample = c.sampleReply.empty() ? ApiCore::Bytes()
                                              : nettest::ReplySampleBytes(c.sampleReply, nettest::SampleFormat::MsgPack);
    server.Script(path, sample.empty() ? ScriptedReply::MsgPack({{"error_code", 0}})
                                       : ScriptedReply::Raw(std::string(sample.begin(), sample.end()), "application/x-msgpack"));
    auto call = c.make();
    ASSERT_TRUE(Run(*call));
    EXPECT_TRUE(call->IsSuccess()) << call->Error();
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto recorded = server.Requests().at(0);
    EXPECT_EQ(seen.requestLine, recorded.method + " " + recorded.path + (recorded.query.empty() ? "" : "?" + recorded.query) +
                                    " HTTP/1.1");
    EXPECT_EQ(seen.body, recorded.body);
    if (!sample.empty()) EXPECT_TRUE(call->ResponseData()) << "the sample reply was not read";
  }
}

TEST_F(GameServerCallsTest, UnsetFieldsStayOffTheWireAndQueryFieldsLeaveTheBody) {
  using namespace Ostrel::Network::Api;
  test_support::ScriptedServer server;
  Api<>::SetBaseURL(server.BaseUrl());
  auto send = [&](ApiCore::ApiBase&& call) {
    server.ClearRequests();
    EXPECT_TRUE(Run(call));
    EXPECT_TRUE(server.WaitForRequests(1));
    return server.Requests().at(0);
  };
  const std::string common = R"("proto_ver":"7","request_time":"2017-03-02T09:05:03")";

  auto storage = send(Weapons::StorageList(Weapons::StorageList::Request{}));
  EXPECT_EQ(storage.body, "{" + common + "}") << "an unset offset leaves no message at all";
  EXPECT_EQ(send(Weapons::StorageList(Weapons::StorageList::Request{40})).body, "{" + common + R"(,"message":{"offset":40}})");

  auto achievements = send(Achievements::Get(Achievements::Get::Request{std::vector<std::int32_t>{1, 2}}));
  EXPECT_EQ(achievements.body, "{" + common + "}");
  EXPECT_NE(achievements.query.find("1"), std::string::npos) << achievements.query;
  EXPECT_NE(achievements.query.find("2"), std::string::npos) << achievements.query;
  EXPECT_NE(achievements.query.find("ids"), std::string::npos) << achievements.query;

  Decks::Register::Request deck;
  deck.number = 3;
  deck.mst_character_id1 = 11;
  deck.mst_character_id2 = 12;
  auto registered = send(Decks::Register(deck)).JsonBody();
  EXPECT_EQ(registered["message"].dump(), R"({"number":3,"mst_character_id1":11,"mst_character_id2":12})")
      << "unset characters, buddies and weapons are not sent";

  EXPECT_EQ(send(Users::Status()).body, "{" + common + "}") << "a call without fields sends the common form only";

  Presents::DebugAdd::Request present;
  present.title = "gift";
  present.amount = 5;
  auto debug = send(Presents::DebugAdd(present));
  EXPECT_EQ(debug.body, "{" + common + "}");
  EXPECT_NE(debug.query.find("gift"), std::string::npos) << debug.query;
}

TEST_F(GameServerCallsTest, CallsThatShareAReplyModel) {
  using namespace Ostrel::Network::Api;
  static_assert(std::is_same_v<Ranking::DebugAddPoint::ResponseModelType, Ranking::User::ResponseModelType>);
  static_assert(std::is_same_v<Achievements::Get::ResponseModelType, Achievements::Receive::ResponseModelType>);
  static_assert(std::is_same_v<Actions::Boot::ResponseModelType,
                               Ostrel::Network::Models::CommonResponse<ApiCore::Object>>);
  // A bare-envelope call takes a reply with no body at all.
  test_support::ScriptedServer server;
  Api<>::SetBaseURL(server.BaseUrl());
  server.Script("/game_server/api/systems/healthcheck.mpac", ScriptedReply::Raw("", "application/x-msgpack"));
  Systems::Healthcheck call;
  ASSERT_TRUE(Run(call));
  EXPECT_TRUE(call.IsSuccess()) << call.Error();
}

TEST_F(GameServerCallsTest, DeveloperCallsAreRefusedOutsideDevelopmentBuilds) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("release_env_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string savedRoot = engine::Resources::Root();
  engine::Resources::SetRoot(folder.string());
  std::ofstream(folder / "ApplicationEnvironmentRecipe.json")
      << R"({"GameServer": {"ApiUrl": "http://127.0.0.1:1/", "ProtocolVersion": "7"}, "IsDevelopmentBuild": false})";
  ASSERT_TRUE(app::ApplicationEnvironment::Instance());
  ASSERT_FALSE(app::ApplicationEnvironment::Instance()->IsDevelopmentBuild);

  test_support::ScriptedServer server;
  Api<>::SetBaseURL(server.BaseUrl());
  for (const GameServerCallCase& c : nettest::GameServerCallCases()) {
    const bool developer = c.name == "Presents.DebugAdd" || c.name == "Ranking.DebugAddPoint" || c.name == "Systems.Timeout";
    if (!developer && c.name != "Systems.Healthcheck") continue;
    SCOPED_TRACE(c.name);
    server.ClearRequests();
    server.Always("/game_server/api/systems/healthcheck.mpac", ScriptedReply::MsgPack({{"error_code", 0}}));
    auto call = c.make();
    ASSERT_TRUE(Run(*call));
    if (developer) {
      EXPECT_FALSE(call->IsSuccess());
      EXPECT_NE(call->Error().find("Development Build Only"), std::string::npos) << call->Error();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      EXPECT_EQ(server.RequestCount(), 0u) << "nothing may reach the server";
    } else {
      EXPECT_TRUE(call->IsSuccess()) << "the other calls go on as before: " << call->Error();
      EXPECT_EQ(server.RequestCount(), 1u);
    }
  }
  engine::Resources::SetRoot(savedRoot);
  fs::remove_all(folder);
}

}  // namespace
