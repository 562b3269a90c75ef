// Every game-server call made through the client stack over loopback, its request held against
// a committed golden file (request line, headers in wire order, body) and its reply read from
// the sample reply of its model.
//
// After a deliberate change of a request, rewrite the goldens with
//   GAME_WRITE_GOLDEN=1 ./net_tests --gtest_filter='GameServerCallsTest.*'
// and review the diff.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <typeinfo>

#include "app/ApplicationEnvironment.h"
#include "app/TimeManager.h"
#include "engine/SystemInfo.h"
#include "net/apicore/Api.h"
#include "net/apicore/exception/ExceptionHandler.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/ResumeAction.h"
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

// Joins the source tree's root and the case name unchanged, so "Systems.Healthcheck" is kept in
// golden/calls/Systems.Healthcheck.txt. Two cases with the same name would share one golden.
std::string GoldenPath(const std::string& name) {
  return std::string(GAME_SOURCE_DIR) + "/tests/net/golden/calls/" + name + ".txt";
}

// A file that cannot be opened reads as an empty string, which the golden test takes as "no golden
// file". Binary mode matches the binary write, so the comparison is byte for byte.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// An HTTP reply carrying the bare envelope of a successful call, as MessagePack.
std::string EnvelopeReply() {
  // The map encodes to 13 bytes: one for the map header, one for the string header, ten for
  // "error_code" and one for the 0. That last byte is a NUL, so the body is copied by iterator
  // range and its length taken from size(), never as a C string.
  const auto body = nlohmann::json::to_msgpack(nlohmann::json{{"error_code", 0}});
  return "HTTP/1.1 200 OK\r\nContent-Type: application/x-msgpack\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + std::string(body.begin(), body.end());
}

// The reply model's type, without the models' namespace.
std::string ReplyName(const std::type_info& type) {
  // A fixed name, so the goldens do not depend on how TypeName spells this template and its
  // argument.
  if (type == typeid(Ostrel::Network::Models::CommonResponse<ApiCore::Object>)) return "CommonResponse<Object>";
  std::string name = ApiCore::TypeName(type);
  const std::string space = "Ostrel::Network::Models::";
  // Goes on until no occurrence is left, because a template argument can carry the namespace as
  // well as the outer type. It ends because each erase shortens the string.
  for (auto at = name.find(space); at != std::string::npos; at = name.find(space)) name.erase(at, space.size());
  return name;
}

std::string ResumeActionName(const std::any* registered) {
  using Ostrel::Network::ExceptionHandlers::ResumeAction;
  // Null means nothing is registered for the call's type. The "-" keeps this case apart in the
  // golden from a call that registers the same action explicitly.
  if (!registered) return "- (ManualRetryOrCancelToTitle)";
  // The pointer form of any_cast gives null on a type mismatch where the value form would throw,
  // so a wrong registration turns up as a golden difference and the remaining calls are still
  // compared.
  const auto* action = std::any_cast<ResumeAction>(registered);
  if (!action) return "not a resume action";
  switch (*action) {
    case ResumeAction::Alert: return "Alert";
    case ResumeAction::ManualRetry: return "ManualRetry";
    case ResumeAction::ManualRetryOrCancelToTitle: return "ManualRetryOrCancelToTitle";
    case ResumeAction::ForceRetry: return "ForceRetry";
    case ResumeAction::AutoRetry: return "AutoRetry";
    case ResumeAction::AutoCancel: return "AutoCancel";
  }
  // Reached only by a value without a case above, which is why the switch has no default: a value
  // of 99 would read "unknown 99".
  return "unknown " + std::to_string(static_cast<int>(*action));
}

class GameServerCallsTest : public engine::testing::EngineTest {
 protected:
  // The base set-up runs first and the handler is added after the client's own set-up. The clock's
  // 09:05:03 on 2 March 2017 reappears as request_time in the goldens and in the expected bodies
  // further down, so they must change together.
  void SetUp() override {
    EngineTest::SetUp();
    SetUpLikeTheClient();
    // A failure ends its call with the error instead of leaving the test.
    Api<>::AddExceptionHandler(std::make_shared<ApiCore::Exception::ExceptionHandler<>>([](const std::exception&) { return true; }));
    // A frozen game clock, so that request_time is the same on every run.
    app::TimeManager::Initialize(app::TimeManager::Mode::Absolute,
                                 *platform::DateTime::FromParts(2017, 3, 2, 9, 5, 3, 0, platform::DateTimeKind::Utc));
  }

  // The game's own set-up, on a device that reports fixed values.
  void SetUpLikeTheClient() {
    engine::SystemInfo::SetDeviceModel("Test Device");
    engine::SystemInfo::SetOperatingSystem("Test OS 1.0");
    // The address is a placeholder that each test replaces with SetBaseURL before it makes a call.
    // The "7" comes back as proto_ver in the request bodies, so the goldens depend on it too.
    Ostrel::Network::ApiUtility::Setup("http://127.0.0.1:1", "7");
  }

  // Steps the engine until the call stops waiting. True means the call ended, not that it
  // succeeded, so callers check IsSuccess() themselves; false means the limit passed first. The
  // limit is measured on the steady clock, since the game clock is frozen.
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
    out << "reply: " << ReplyName(call.ResponseDataType()) << "\n";
    out << "own filter: " << (c.ownFilter.empty() ? "-" : c.ownFilter) << "\n";
    // typeid on the reference yields the concrete call class, not ApiBase, and that class is the
    // key under which resume actions are registered.
    out << "resume action: " << ResumeActionName(Api<>::GetResumeAction(typeid(call))) << "\n";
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
  // Only the variable's presence counts, so GAME_WRITE_GOLDEN=0 rewrites the goldens as well. The
  // checks on the calls and their replies still run in that mode; just the golden comparison is
  // left out.
  const bool rewrite = std::getenv("GAME_WRITE_GOLDEN") != nullptr;
  if (rewrite) std::filesystem::create_directories(std::string(GAME_SOURCE_DIR) + "/tests/net/golden/calls");

  for (const GameServerCallCase& c : nettest::GameServerCallCases()) {
    SCOPED_TRACE(c.name);

    // The request as it goes over the wire, header order included.
    test_support::RawRequestCapture capture(EnvelopeReply());
    // Set before make(), because nothing here starts the call explicitly and it has to find the
    // right address from its first step. The same order holds for the second call below.
    Api<>::SetBaseURL(capture.BaseUrl());
    auto captured = c.make();
    // An ASSERT leaves the whole test and not just this round, so a call that never ends also
    // keeps the cases after it from running. The EXPECTs let the loop go on.
    ASSERT_TRUE(Run(*captured));
    EXPECT_TRUE(captured->IsSuccess()) << captured->Error();
    ASSERT_TRUE(capture.WaitForRequests(1));
    const test_support::RawRequest seen = capture.Requests().at(0);
    const std::string described = Describe(c, *captured, seen);
    if (rewrite) {
      // The temporary stream replaces the old content and is flushed and closed at the end of this
      // statement.
      std::ofstream(GoldenPath(c.name), std::ios::binary) << described;
    } else {
      const std::string golden = ReadText(GoldenPath(c.name));
      ASSERT_FALSE(golden.empty()) << "no golden file " << GoldenPath(c.name);
      EXPECT_EQ(described, golden);
    }

    // The same call against the scripted server, answered with its model's sample reply.
    test_support::ScriptedServer server;
    Api<>::SetBaseURL(server.BaseUrl());
    // Skips the five characters of "POST ", so it counts on a four-letter method, and stops at the
    // query or at the space before the version: "POST /a/b.mpac?ids=1 HTTP/1.1" gives "/a/b.mpac".
    const std::string path = seen.requestLine.substr(5, seen.requestLine.find_first_of("? ", 5) - 5);
    // A model without a sample yet is answered with the bare envelope.
    const auto sample = c.sampleReply.empty() ? ApiCore::Bytes()
                                              : nettest::ReplySampleBytes(c.sampleReply, nettest::SampleFormat::MsgPack);
    server.Script(path, sample.empty() ? ScriptedReply::MsgPack({{"error_code", 0}})
                                       : ScriptedReply::Raw(std::string(sample.begin(), sample.end()), "application/x-msgpack"));
    auto call = c.make();
    ASSERT_TRUE(Run(*call));
    EXPECT_TRUE(call->IsSuccess()) << call->Error();
    // Exactly one request also shows that the sample reply caused no retry.
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto recorded = server.Requests().at(0);
    // The scripted server holds the request in parts, so the line is put together again, with "?"
    // only when there is a query. A difference here or in the body means that two calls from the
    // same case did not send the same request.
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
  // Takes a temporary so that a call can be built in the argument. Clearing first makes at(0) this
  // call's request, and returning it by value keeps it past the next clear. Success is not
  // checked, since only the request matters here.
  auto send = [&](ApiCore::ApiBase&& call) {
    server.ClearRequests();
    EXPECT_TRUE(Run(call));
    EXPECT_TRUE(server.WaitForRequests(1));
    return server.Requests().at(0);
  };
  // Bodies are compared as text, so the order of these two fields counts as well as their values.
  const std::string common = R"("proto_ver":"7","request_time":"2017-03-02T09:05:03")";

  auto storage = send(Weapons::StorageList(Weapons::StorageList::Request{}));
  EXPECT_EQ(storage.body, "{" + common + "}") << "an unset offset leaves no message at all";
  EXPECT_EQ(send(Weapons::StorageList(Weapons::StorageList::Request{40})).body, "{" + common + R"(,"message":{"offset":40}})");

  auto achievements = send(Achievements::Get(Achievements::Get::Request{std::vector<std::int32_t>{1, 2}}));
  EXPECT_EQ(achievements.body, "{" + common + "}");
  // Looks only for the pieces, which leaves open how the list is written into the query; the body
  // check above proves that the ids are not sent twice.
  EXPECT_NE(achievements.query.find("1"), std::string::npos) << achievements.query;
  EXPECT_NE(achievements.query.find("2"), std::string::npos) << achievements.query;
  EXPECT_NE(achievements.query.find("ids"), std::string::npos) << achievements.query;

  Decks::Register::Request deck;
  deck.number = 3;
  deck.mst_character_id1 = 11;
  deck.mst_character_id2 = 12;
  auto registered = send(Decks::Register(deck)).JsonBody();
  // Compared as dumped text, with number ahead of the character ids, so the order in which the
  // fields are sent is checked along with the absence of the unset ones.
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
  // Checked while compiling: giving one of these calls a different reply model breaks the build,
  // not a test run.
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
  app::ApplicationEnvironment release;
  release.GameServer.emplace();
  release.IsDevelopmentBuild = false;
  // The instance is moved from here, so the check that follows reads the flag back through
  // Instance().
  app::ApplicationEnvironment::SetInstance(std::move(release));
  ASSERT_FALSE(app::ApplicationEnvironment::Instance()->IsDevelopmentBuild);

  test_support::ScriptedServer server;
  Api<>::SetBaseURL(server.BaseUrl());
  for (const GameServerCallCase& c : nettest::GameServerCallCases()) {
    // These names must match those of the case table, since a developer call that is renamed there
    // would be skipped by the next line. Systems.Healthcheck is kept as the counterexample that
    // must still work.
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
      // The refused call has already ended, so there is no event to wait for; the pause gives a
      // stray request time to arrive before the count is read.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      EXPECT_EQ(server.RequestCount(), 0u) << "nothing may reach the server";
    } else {
      EXPECT_TRUE(call->IsSuccess()) << "the other calls go on as before: " << call->Error();
      EXPECT_EQ(server.RequestCount(), 1u);
    }
  }
}

}  // namespace
