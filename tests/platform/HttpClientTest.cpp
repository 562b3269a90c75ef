/*
 * Runs an HttpClient against scripted servers and checks both what the caller gets back and what
 * arrived at the other end. A test scripts a reply for a path, builds a request on the server's
 * base URL and passes it to Run, which sends it and alternates Wait and Poll until the completion
 * callback has run. The outcome is then read from the request itself, as a Response or a Failure.
 * Server and client are fixture members, so each test starts with a fresh pair and neither
 * recorded requests nor cookies carry over.
 */
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/RawRequestCapture.h"
#include "tests/support/ScriptedServer.h"

namespace {

using platform::HttpClient;
using platform::HttpRequest;
using test_support::ScriptedReply;
using test_support::ScriptedServer;

class HttpClientTest : public ::testing::Test {
 protected:
  // The path is appended as it stands, so it may include a query such as "/echo?a=1". Timeout,
  // redirect limit and cookie use keep their defaults unless the test sets them before Run.
  std::shared_ptr<HttpRequest> Make(std::string method, const std::string& path) {
    return std::make_shared<HttpRequest>(std::move(method), server.BaseUrl() + path);
  }

  // Sends and polls by hand, as a frame loop would, until the completion ran.
  int Run(const std::shared_ptr<HttpRequest>& request) {
    // A count instead of a flag, so that one Poll running the callback twice gives 2 and fails the
    // callers' check for exactly 1.
    int completions = 0;
    // A refused Send gives -1, which keeps it apart from 0, the result when ten seconds pass
    // without a completion.
    if (!client.Send(request, [&](HttpRequest&) { ++completions; })) return -1;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (completions == 0 && std::chrono::steady_clock::now() < until) {
      client.Wait(5);
      client.Poll();
    }
    return completions;
  }

  // Declared before the client, so it is destroyed after it: members go in reverse order, and the
  // server outlives the client's connections.
  ScriptedServer server;
  HttpClient client;
};

TEST_F(HttpClientTest, SendsMethodHeadersAndBodyAndReadsTheReply) {
  server.Script("/echo", ScriptedReply::Raw("pong", "text/plain", 201).WithHeader("X-App-Time", "2017-03-02T09:05:03"));
  auto request = Make("POST", "/echo?a=1");
  request->AddHeader("X-Custom", "value one");
  request->SetBody({'h', 'i'});
  ASSERT_EQ(Run(request), 1);

  ASSERT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Failure());
  ASSERT_NE(request->Response(), nullptr);
  EXPECT_EQ(request->Response()->StatusCode(), 201);
  // The lookup uses another case than the server sent, so it has to ignore case. The loop below
  // compares exactly, because the listed names must keep their spelling.
  EXPECT_EQ(request->Response()->Header("x-app-time"), "2017-03-02T09:05:03");
  EXPECT_EQ(std::string(request->Response()->Body().begin(), request->Response()->Body().end()), "pong");
  bool named = false;
  for (const auto& name : request->Response()->HeaderNames()) named |= name == "X-App-Time";
  EXPECT_TRUE(named) << "header names keep the server's spelling";

  auto seen = server.Requests().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.path, "/echo");
  EXPECT_EQ(seen.query, "a=1");
  EXPECT_EQ(seen.body, "hi");
  EXPECT_EQ(seen.Header("X-Custom"), "value one");
  // Some HTTP libraries add these three headers to a POST on their own, so each is checked to be
  // absent when the caller did not set it.
  EXPECT_FALSE(seen.Header("Expect"));
  EXPECT_FALSE(seen.Header("Content-Type")) << "no content type the caller did not set";
  EXPECT_FALSE(seen.Header("Accept")) << "nor an accept list";
}

TEST_F(HttpClientTest, HeadersGoOutInOrderAndEmptyValuesStay) {
  test_support::RawRequestCapture wire;
  auto request = std::make_shared<HttpRequest>("POST", wire.BaseUrl() + "/p");
  request->AddHeader("X-Zeta", "1");
  request->AddHeader("X-Alpha", "2");
  request->AddHeader("X-App-Custom-Token", "");
  request->AddHeader("Content-Type", "application/json");
  request->SetBody({'{', '}'});
  ASSERT_EQ(Run(request), 1);
  ASSERT_TRUE(wire.WaitForRequests(1));
  auto seen = wire.Requests().at(0);
  EXPECT_EQ(seen.requestLine, "POST /p HTTP/1.1");
  std::vector<std::pair<std::string, std::string>> own;
  // Headers the client must add itself, such as Host, are left out, so the comparison covers just
  // the caller's own headers.
  for (const auto& header : seen.headers) {
    if (header.first.starts_with("X-") || header.first == "Content-Type") own.push_back(header);
  }
  // X-Zeta before X-Alpha would fail if the client sorted names, and the third entry would be
  // missing if an empty value dropped its header.
  std::vector<std::pair<std::string, std::string>> expected{
      {"X-Zeta", "1"}, {"X-Alpha", "2"}, {"X-App-Custom-Token", ""}, {"Content-Type", "application/json"}};
  EXPECT_EQ(own, expected);
  EXPECT_EQ(seen.body, "{}");
}

TEST_F(HttpClientTest, PostWithoutBodySendsNone) {
  server.Script("/empty", ScriptedReply::Status(204));
  auto request = Make("POST", "/empty");
  ASSERT_EQ(Run(request), 1);
  // A reply without content is still a reply: Response() is set and its body is empty, whereas a
  // failed request has a null Response().
  ASSERT_NE(request->Response(), nullptr);
  EXPECT_EQ(request->Response()->StatusCode(), 204);
  EXPECT_TRUE(request->Response()->Body().empty());
  auto seen = server.Requests().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_TRUE(seen.body.empty());
}

TEST_F(HttpClientTest, OtherMethodsGoOutAsNamed) {
  for (std::string method : {"GET", "PUT", "DELETE", "HEAD"}) {
    server.Script("/m", ScriptedReply::Raw("ok", "text/plain"));
    auto request = Make(method, "/m");
    // A HEAD reply has no body even when its headers announce a length, so a client that waited
    // for one would stall in the last pass.
    if (method == "PUT") request->SetBody({'x'});
    ASSERT_EQ(Run(request), 1) << method;
    ASSERT_NE(request->Response(), nullptr) << method;
    EXPECT_EQ(request->Response()->StatusCode(), 200) << method;
  }
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[1].method, "PUT");
  EXPECT_EQ(seen[1].body, "x");
  EXPECT_EQ(seen[2].method, "DELETE");
  EXPECT_EQ(seen[3].method, "HEAD");
}

TEST_F(HttpClientTest, TimesOutWithoutAResponse) {
  server.Script("/slow", ScriptedReply::Raw("late", "text/plain").WithDelay(std::chrono::milliseconds(3000)));
  auto request = Make("GET", "/slow");
  request->SetTimeout(0.3);
  auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(Run(request), 1);
  // The reply is held back for 3000 ms, so finishing in under 2 seconds shows that the timeout
  // ended the request and not the late reply.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  ASSERT_TRUE(request->Failure());
  EXPECT_NE(request->Failure()->find("timed out"), std::string::npos) << *request->Failure();
  EXPECT_EQ(request->Response(), nullptr);
}

TEST_F(HttpClientTest, DroppedConnectionIsAFailureEvenAfterTheStatusArrived) {
  server.Script("/drop", ScriptedReply::Dropped());
  auto request = Make("GET", "/drop");
  ASSERT_EQ(Run(request), 1);
  EXPECT_TRUE(request->Failure());
  EXPECT_EQ(request->Response(), nullptr) << "a cut reply is no reply";
}

TEST_F(HttpClientTest, RefusedConnectionIsAFailure) {
  // Nothing listens on port 1 of the loopback.
  auto request = std::make_shared<HttpRequest>("GET", "http://127.0.0.1:1/x");
  // The refusal comes through the completion, not from Send: Run gives 1 here, where a request
  // that Send itself turns down would give -1.
  ASSERT_EQ(Run(request), 1);
  EXPECT_TRUE(request->Failure());
  EXPECT_EQ(request->Response(), nullptr);
}

TEST_F(HttpClientTest, RefusesWhatCouldChangeTheRequestOrLeaveHttp) {
  struct Case {
    std::string method, url, headerName, headerValue;
  };
  // One rule per case: no line break in a header value, since it would start a second header; no
  // space in a header name; no scheme other than HTTP; no empty method; no space in a method.
  const Case cases[] = {
      {"GET", server.BaseUrl() + "/a", "X-Token", "abc\r\nX-Injected: 1"},
      {"GET", server.BaseUrl() + "/a", "Bad Name", "v"},
      {"GET", "file:///etc/passwd", "", ""},
      {"", server.BaseUrl() + "/a", "", ""},
      {"GE T", server.BaseUrl() + "/a", "", ""},
  };
  for (const auto& c : cases) {
    auto request = std::make_shared<HttpRequest>(c.method, c.url);
    if (!c.headerName.empty()) request->AddHeader(c.headerName, c.headerValue);
    bool called = false;
    // When Send returns false, the request is already done and has its failure set, but the
    // callback does not run, not even on the next Poll. A caller must therefore handle the false
    // return itself.
    EXPECT_FALSE(client.Send(request, [&](HttpRequest&) { called = true; })) << c.url << " " << c.headerName;
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Failure());
    client.Poll();
    EXPECT_FALSE(called);
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpClientTest, CancelledTransferNeverCompletes) {
  server.Script("/slow", ScriptedReply::Raw("late", "text/plain").WithDelay(std::chrono::milliseconds(300)));
  auto request = Make("GET", "/slow");
  bool called = false;
  ASSERT_TRUE(client.Send(request, [&](HttpRequest&) { called = true; }));
  client.Poll();
  client.Cancel(*request);
  // Cancel takes effect at once; the count is zero before another Poll.
  EXPECT_EQ(client.ActiveCount(), 0u);
  // Keeps driving the client after the cancel, so that a completion arriving late would have the
  // chance to show up.
  for (int i = 0; i < 50; ++i) {
    client.Wait(10);
    client.Poll();
  }
  EXPECT_FALSE(called);
  // A cancelled request is left not done, unlike a refused one, so waiting for IsDone after Cancel
  // would not end.
  EXPECT_FALSE(request->IsDone());
}

// --- redirects ---------------------------------------------------------------------------

TEST_F(HttpClientTest, FollowsOneRedirectOnTheSameHostWithItsHeaders) {
  // A 307 keeps method and body, so the second request must again be a POST with "{}".
  server.Script("/old", ScriptedReply::Redirect("/new", 307));
  server.Script("/new", ScriptedReply::Raw("moved", "text/plain"));
  auto request = Make("POST", "/old");
  request->SetMaxRedirects(1);
  request->AddHeader("X-App-Custom-Token", "secret-token");
  request->AddHeader("Content-Type", "application/json");
  request->SetBody({'{', '}'});
  ASSERT_EQ(Run(request), 1);
  ASSERT_NE(request->Response(), nullptr);
  EXPECT_EQ(request->Response()->StatusCode(), 200);
  // After a followed redirect Url() gives the final address, not the one the request was made
  // with.
  EXPECT_EQ(request->Url(), server.BaseUrl() + "/new");
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].method, "POST");
  EXPECT_EQ(seen[1].body, "{}");
  EXPECT_EQ(seen[1].Header("X-App-Custom-Token"), "secret-token");
}

TEST_F(HttpClientTest, RedirectToAnotherHostCarriesNoTokenNorCredential) {
  ScriptedServer other;
  other.Script("/landing", ScriptedReply::Raw("there", "text/plain"));
  server.Script("/away", ScriptedReply::Redirect(other.BaseUrl() + "/landing", 302));
  auto request = Make("POST", "/away");
  request->SetMaxRedirects(1);
  request->AddHeader("X-App-Custom-Token", "secret-token");
  request->AddHeader("Authorization", "Bearer abc");
  request->AddHeader("Accept", "application/json");
  request->AddHeader("Content-Type", "application/json");
  request->SetBody({'{', '}'});
  ASSERT_EQ(Run(request), 1);
  ASSERT_NE(request->Response(), nullptr);
  EXPECT_EQ(request->Response()->StatusCode(), 200);

  auto seen = other.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET") << "a 302 after a POST is fetched with GET";
  EXPECT_TRUE(seen[0].body.empty());
  // The two headers with secrets are dropped for the new host while Accept still goes out, so the
  // client selects headers and does not simply clear them.
  EXPECT_FALSE(seen[0].Header("X-App-Custom-Token"));
  EXPECT_FALSE(seen[0].Header("Authorization"));
  EXPECT_EQ(seen[0].Header("Accept"), "application/json");
}

TEST_F(HttpClientTest, BodyPreservingRedirectToAnotherHostIsNotFollowed) {
  ScriptedServer other;
  server.Script("/away", ScriptedReply::Redirect(other.BaseUrl() + "/landing", 307));
  auto request = Make("POST", "/away");
  request->SetMaxRedirects(1);
  request->SetBody({'s', 'e', 'c', 'r', 'e', 't'});
  ASSERT_EQ(Run(request), 1);
  ASSERT_NE(request->Response(), nullptr);
  // Following a 307 would mean sending the body to the other host. The client hands the 307 to the
  // caller as an ordinary response instead, without a failure.
  EXPECT_EQ(request->Response()->StatusCode(), 307);
  EXPECT_EQ(other.RequestCount(), 0u);
}

TEST_F(HttpClientTest, AtMostTheAllowedRedirects) {
  struct Case {
    int maxRedirects;
    int expectedStatus;
    size_t expectedRequests;
  };
  // With a limit of 0 the 302 from /a is returned after one request. With a limit of 1 the client
  // goes on to /b and returns that 302 after two requests, so /c is not fetched in either case.
  for (Case c : {Case{0, 302, 1}, Case{1, 302, 2}}) {
    // Both cases share one server; without clearing, the second would count 3 requests instead of
    // 2.
    server.ClearRequests();
    server.Script("/a", ScriptedReply::Redirect("/b"));
    server.Script("/b", ScriptedReply::Redirect("/c"));
    server.Script("/c", ScriptedReply::Raw("end", "text/plain"));
    auto request = Make("GET", "/a");
    request->SetMaxRedirects(c.maxRedirects);
    ASSERT_EQ(Run(request), 1);
    ASSERT_NE(request->Response(), nullptr);
    EXPECT_EQ(request->Response()->StatusCode(), c.expectedStatus) << c.maxRedirects;
    EXPECT_EQ(server.RequestCount(), c.expectedRequests) << c.maxRedirects;
  }
}

// --- cookies -----------------------------------------------------------------------------

TEST_F(HttpClientTest, CookiesOnlyWhenAskedAndUntilReset) {
  server.Script("/set", ScriptedReply::Raw("ok", "text/plain").WithHeader("Set-Cookie", "sid=abc; Path=/"));
  server.Always("/read", ScriptedReply::Raw("ok", "text/plain"));
  ASSERT_EQ(Run(Make("GET", "/set")), 1);

  // Cookies are on by default: neither this request nor the one before it asks for them, yet the
  // stored cookie is sent.
  auto with = Make("GET", "/read");
  ASSERT_EQ(Run(with), 1);
  auto without = Make("GET", "/read");
  without->SetUseCookies(false);
  ASSERT_EQ(Run(without), 1);
  // The request before this one had cookies switched off, which says nothing about the store. The
  // reset is what keeps the next one, with cookies on, from sending sid=abc again.
  client.ResetCookies();
  auto afterReset = Make("GET", "/read");
  ASSERT_EQ(Run(afterReset), 1);

  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1].Header("Cookie"), "sid=abc");
  EXPECT_FALSE(seen[2].Header("Cookie"));
  EXPECT_FALSE(seen[3].Header("Cookie"));
}

TEST_F(HttpClientTest, RequestWithoutCookiesStoresNone) {
  server.Script("/set", ScriptedReply::Raw("ok", "text/plain").WithHeader("Set-Cookie", "sid=abc; Path=/"));
  server.Always("/read", ScriptedReply::Raw("ok", "text/plain"));
  auto set = Make("GET", "/set");
  set->SetUseCookies(false);
  ASSERT_EQ(Run(set), 1);
  // This request has cookies on, so a missing Cookie header shows that the earlier Set-Cookie was
  // not stored, rather than merely not sent.
  ASSERT_EQ(Run(Make("GET", "/read")), 1);
  EXPECT_FALSE(server.Requests().at(1).Header("Cookie"));
}

}  // namespace
