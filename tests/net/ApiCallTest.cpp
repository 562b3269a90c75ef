/*
 * Drives API calls by polling KeepWaiting against a fake HTTP client and checks what was sent,
 * what was read back and the state the call ends in. The fixture puts the client, base URL, common
 * headers, common form and request time source into the static Api<> settings, which the calls of
 * a test share. The first poll sends the request, so a test prepares standing or script before it,
 * or sets reply on the sent request afterwards. A failure goes to the handlers registered on
 * Api<>; their return value and the request state they set decide whether the poll throws, ends or
 * keeps waiting. Filters see the request and reply models on the way. The last test lets the
 * engine do the polling through a routine.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "net/apicore/Api.h"
#include "net/apicore/ApiBatch.h"
#include "net/apicore/ApiCallback.h"
#include "net/apicore/ApiFilter.h"
#include "net/apicore/Settings.h"
#include "net/apicore/exception/ApiExceptionHandler.h"
#include "net/apicore/exception/ExceptionHandler.h"
#include "net/apicore/exceptions/SerializationException.h"
#include "net/gameserver/ResponseTimeoutException.h"
#include "tests/net/FakeHttpClient.h"
#include "tests/net/TestCalls.h"
#include "tests/support/EngineTest.h"

namespace {

using ApiCore::Api;
using ApiCore::IApi;
using ApiCore::ModelRef;
using ApiCore::RequestInterruptedState;
using ApiCore::Exception::ClientException;
using ApiCore::Exception::ExceptionHandler;
using Ostrel::Network::Exceptions::ResponseTimeoutException;
using namespace nettest;

// Tests count on starting without handlers, filters or query parameters from an earlier test;
// CommonQueryWithForm, for one, begins by expecting an empty query.
class ApiCallTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The pointer is shared with Api<>, so a test can change replies and inspect sent requests
    // while a call is still running.
    client = std::make_shared<FakeHttpClient>();
    Api<>::SetClient(client);
    Api<>::SetBaseURL("https://game.test");
    // The order of these two headers matters, because tests compare the sent header names as an
    // ordered list.
    Api<>::CommonHeaders().Set("X-oXa-Application-Platform", "google");
    Api<>::CommonHeaders().Set("X-App-Custom-Token", "tok");
    Api<>::CommonForm()["proto_ver"] = "1";
    // Each request for the time counts up, giving t1, t2 and so on, so a body shows whether a
    // retry asked again. The lambda captures the fixture and must not be called after the fixture
    // is gone.
    Api<>::SetRequestTimeProvider([this] { return std::pair<std::string, std::string>("request_time", "t" + std::to_string(++requestTimes)); });
  }

  // Accepts every failure and remembers it.
  void AcceptFailures(std::function<void(const std::exception&)> also = nullptr) {
    // The extra function runs before the failure is accepted, so it can still change the state of
    // the call. If the state stays unchanged, returning true ends the wait instead of holding it.
    Api<>::AddExceptionHandler(std::make_shared<ExceptionHandler<>>([this, also](const std::exception& e) {
      failures.push_back(e.what());
      if (also) also(e);
      return true;
    }));
  }

  // Keeps the order of the table, so a comparison checks the sequence of the headers as well as
  // their presence.
  static std::vector<std::string> Names(const ApiCore::StringTable& headers) {
    std::vector<std::string> names;
    for (const auto& [name, value] : headers) names.push_back(name);
    return names;
  }

  std::shared_ptr<FakeHttpClient> client;
  std::vector<std::string> failures;
  // Incremented before use, so the first request of a test carries t1.
  int requestTimes = 0;
};

// --- what goes on the wire -----------------------------------------------------------------

TEST_F(ApiCallTest, PostCarriesTheDeclaredPathHeadersInOrderAndACompactOrderedBody) {
  client->standing = FakeReply::Json(R"({"error_code":0,"message":{"value":5,"name":"sold"}})");
  // The second field is nullopt and is left out of the expected body altogether, not written as
  // null.
  Sell call(SellRequest{std::vector<std::string>{"w1", "w2"}, std::nullopt});
  EXPECT_FALSE(call.KeepWaiting()) << "the reply is there at once, so the first poll ends the wait";

  ASSERT_EQ(client->sent.size(), 1u);
  const SentRequest& sent = client->Last();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.url, "https://game.test/game_server/api/weapons/sell.mpac");
  // Common headers come first, then the ones added for the call.
  EXPECT_EQ(Names(sent.headers), (std::vector<std::string>{"X-oXa-Application-Platform", "X-App-Custom-Token", "Accept", "Content-Type"}));
  EXPECT_EQ(sent.headers.Get("Accept"), "application/x-msgpack, application/json");
  EXPECT_EQ(sent.headers.Get("Content-Type"), "application/json");
  // Compared as exact text: common form, then request time, then the message, with no spaces.
  // Reordering the fields or pretty-printing would fail here.
  EXPECT_EQ(sent.body, R"({"proto_ver":"1","request_time":"t1","message":{"weapon_ids":["w1","w2"]}})");

  EXPECT_TRUE(call.IsSuccess());
  ASSERT_TRUE(call.GetResponseData());
  ASSERT_TRUE(call.GetResponseData()->message);
  EXPECT_EQ(call.GetResponseData()->message->value, 5);
  EXPECT_EQ(call.HttpStatusCode(), 200);
}

TEST_F(ApiCallTest, DeclaredJsonEndingIsSentAsMpacOnlyAtTheEndAndOnlyForMessagePack) {
  using ApiCore::Settings;
  struct Case {
    Settings::ResponseContentType wanted;
    std::string declared, sent;
  };
  // The second and third rows hold .json in the middle of the path and as the start of a longer
  // ending. A plain search and replace would wrongly turn /a.json/list into /a.mpac/list. The last
  // row shows that the path stays as declared when JSON is wanted.
  const Case cases[] = {
      {Settings::ResponseContentType::MessagePack, "/a/list.json", "/a/list.mpac"},
      {Settings::ResponseContentType::MessagePack, "/a.json/list", "/a.json/list"},
      {Settings::ResponseContentType::MessagePack, "/a/list.jsonp", "/a/list.jsonp"},
      {Settings::ResponseContentType::Json, "/a/list.json", "/a/list.json"},
  };
  for (const auto& c : cases) {
    Settings::responseContentType = c.wanted;
    EXPECT_EQ(Settings::DefaultModifiedPath(c.declared), c.sent);
  }
}

TEST_F(ApiCallTest, CallWithoutRequestDataSendsTheCommonFormAloneAndNoAccept) {
  Status call;
  call.KeepWaiting();
  const SentRequest& sent = client->Last();
  EXPECT_EQ(sent.url, "https://game.test/game_server/api/users/status.mpac");
  EXPECT_FALSE(sent.headers.Contains("Accept"));
  // Without request data the message member is absent, not empty.
  EXPECT_EQ(sent.body, R"({"proto_ver":"1","request_time":"t1"})");
}

TEST_F(ApiCallTest, QueryAndHeaderParametersJoinTheCommonOnes) {
  Api<>::CommonQueryParameters()["message[debug_user_id]"] = "7";
  Items call(ItemsRequest{std::vector<int32_t>{1, 2}, "abc"});
  call.KeepWaiting();
  const SentRequest& sent = client->Last();
  // The common key keeps its brackets as written, while the key built from the request has them
  // escaped and a plain [] appended. The list {1, 2} becomes two pairs with the same key, after
  // the common parameter.
  EXPECT_EQ(sent.url, "https://game.test/game_server/api/items/get.mpac?message[debug_user_id]=7&message%5Bids%5D[]=1&message%5Bids%5D[]=2");
  // The header built from the request stands between the common headers and Accept.
  EXPECT_EQ(Names(sent.headers),
            (std::vector<std::string>{"X-oXa-Application-Platform", "X-App-Custom-Token", "X-Call-Token", "Accept", "Content-Type"}));
  EXPECT_EQ(sent.body, R"({"proto_ver":"1","request_time":"t1"})") << "query fields leave no message member";
}

TEST_F(ApiCallTest, CommonQueryWithForm) {
  EXPECT_EQ(Api<>::CommonQuery(), "");
  Api<>::CommonForm()["asset_ver"] = "v2";
  // With no query parameters the form itself opens the query with a question mark; once a
  // parameter exists, as below, the form follows it after an ampersand.
  EXPECT_EQ(Api<>::CommonQueryWithForm(), "?proto_ver=1&asset_ver=v2");
  // The value is a number here and comes out as the text 1.
  Api<>::CommonQueryParameters()["a"] = 1;
  EXPECT_EQ(Api<>::CommonQuery(), "?a=1");
  EXPECT_EQ(Api<>::CommonQueryWithForm(), "?a=1&proto_ver=1&asset_ver=v2");
}

TEST_F(ApiCallTest, GetSendsNoBodyNoContentTypeAndRunsNoRequestHook) {
  // Counts the request hook so that the test can show it stayed silent for GET.
  struct Seen : ApiCore::ApiFilter<> {
    int requests = 0;
    void OnBaseRequest(IApi&, const ModelRef&) override { ++requests; }
  };
  auto seen = std::make_shared<Seen>();
  Api<>::AddFilter(seen);
  Fetch call;
  call.KeepWaiting();
  const SentRequest& sent = client->Last();
  EXPECT_EQ(sent.method, "GET");
  EXPECT_EQ(sent.url, "https://game.test/files/info.mpac");
  // Tests for the absence of a body, which is not the same as an empty one.
  EXPECT_FALSE(sent.body);
  EXPECT_FALSE(sent.headers.Contains("Content-Type"));
  EXPECT_EQ(seen->requests, 0);
}

TEST_F(ApiCallTest, MethodOutsideTheTableFailsTheCall) {
  // Has to run before AcceptFailures, since the throw is expected just while no handler is
  // registered.
  Upload unhandled;
  EXPECT_THROW(unhandled.KeepWaiting(), ClientException) << "with no handler the failure leaves the poll";

  AcceptFailures();
  Upload call;
  EXPECT_TRUE(call.KeepWaiting()) << "the failed begin marks the call done; the next poll ends the wait";
  EXPECT_FALSE(call.KeepWaiting());
  EXPECT_EQ(call.Error(), "Not Supported HTTP Method : PUT");
  EXPECT_FALSE(call.IsSuccess());
  // Covers both uploads: neither the one that threw nor the one whose failure was accepted reached
  // the client.
  EXPECT_TRUE(client->sent.empty());
}

struct BadPath {
  std::string id;
  // The name id ties the field to the {id} placeholder in the path that BadDeck declares.
  static auto Parameters() { return std::make_tuple(ApiCore::Parameter("id", &BadPath::id, {ApiCore::ParameterType::Path})); }
};
class BadDeck : public ApiCore::Api<BadDeck, BadPath, CommonResponse<TestReply>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/decks/{id}/detail.json"};
  using Api::Api;
};

TEST_F(ApiCallTest, ParameterBuildFailureEndsTheCallAsFailed) {
  AcceptFailures();
  // A valid call goes first, so the count of one sent request at the end proves that the second
  // call added nothing.
  DeckDetail call(DeckRequest{7});
  call.KeepWaiting();
  EXPECT_EQ(client->Last().url, "https://game.test/game_server/api/decks/7/detail.mpac");

  // The slashes and parent segments would lead out of the decks path, so the value is refused
  // instead of being filled in.
  BadDeck bad(BadPath{"../../admin"});
  // Polls in a loop because a call that fails while starting may answer true once more before the
  // wait ends.
  while (bad.KeepWaiting()) {
  }
  EXPECT_TRUE(bad.IsDone());
  EXPECT_FALSE(bad.IsSuccess()) << "never a success without a model";
  // The message already shows the .mpac ending, so the path is modified before its parameters are
  // filled in.
  EXPECT_EQ(bad.Error(), "Path parameter would change the path : path = /game_server/api/decks/{id}/detail.mpac, parameter = id");
  EXPECT_EQ(client->sent.size(), 1u) << "nothing of the refused call was sent";
}

TEST_F(ApiCallTest, NameInBothCommonAndBuiltHeadersFailsTheCall) {
  AcceptFailures();
  // Items builds a header of the same name from its request. The clash is reported as a failure;
  // neither value silently wins.
  Api<>::CommonHeaders().Set("X-Call-Token", "common");
  Items call(ItemsRequest{std::nullopt, "own"});
  while (call.KeepWaiting()) {
  }
  EXPECT_FALSE(call.IsSuccess());
  EXPECT_NE(call.Error().find("same key"), std::string::npos) << call.Error();
  EXPECT_TRUE(client->sent.empty());
}

TEST_F(ApiCallTest, CommonHeadersChangedLaterReachOnlyARetry) {
  // A pending reply keeps the call waiting, which leaves room to change settings between polls.
  client->standing = FakeReply::Pending();
  Sell call(SellRequest{});
  EXPECT_TRUE(call.KeepWaiting());
  // Headers are taken over when the request is sent, so the next poll neither resends nor picks up
  // the new token.
  Api<>::CommonHeaders().Set("X-App-Custom-Token", "new");
  EXPECT_TRUE(call.KeepWaiting());
  EXPECT_EQ(call.Headers().Get("X-App-Custom-Token"), "tok");
  EXPECT_EQ(client->sent.size(), 1u);

  // Setting the state sends nothing by itself; the following poll releases the old request and
  // sends the new one.
  call.SetRequestState(RequestInterruptedState::Retry);
  EXPECT_TRUE(call.KeepWaiting());
  ASSERT_EQ(client->sent.size(), 2u);
  EXPECT_TRUE(client->sent[0]->disposed) << "the old transport request is released";
  EXPECT_EQ(client->Last().headers.Get("X-App-Custom-Token"), "new");
  // A SellRequest with no field set yields no message member, so the body equals that of a call
  // without request data.
  EXPECT_EQ(client->Last().body, R"({"proto_ver":"1","request_time":"t2"})") << "a fresh request time";
}

// --- time-out, states and handlers ---------------------------------------------------------

TEST_F(ApiCallTest, TimeOutAbortsTheRequestThenRaisesAndARetrySendsAgainAtOnce) {
  client->standing = FakeReply::Pending();
  bool disposedWhenRaised = false;
  ApiCore::ApiBase* held = nullptr;
  Api<>::AddExceptionHandler(std::make_shared<ExceptionHandler<ResponseTimeoutException>>([&](const ResponseTimeoutException& e) {
    failures.push_back(e.what());
    // Recorded inside the handler to prove the order: the transport request is already released
    // when the exception is raised. A check after the poll could not tell.
    disposedWhenRaised = client->sent.back()->disposed;
    held = e.GetApiBase();
    // Interrupted is what keeps the call waiting after the handler accepts; with the state
    // untouched the wait would end.
    held->SetRequestState(RequestInterruptedState::Interrupted);
    return true;
  }));
  Sell call(SellRequest{});
  call.SetTimeout(1);
  EXPECT_TRUE(call.KeepWaiting());
  // No routine awaits this call, so just the explicit polls notice the elapsed time. 59 steps stay
  // within the limit of 1, and two more, 61 in all, pass it.
  Step(59);
  EXPECT_TRUE(call.KeepWaiting());
  EXPECT_TRUE(failures.empty());
  Step(2);
  EXPECT_TRUE(call.KeepWaiting()) << "held for the dialog";
  EXPECT_EQ(failures, (std::vector<std::string>{"Timed Out!"}));
  EXPECT_TRUE(disposedWhenRaised);
  EXPECT_EQ(held, &call);
  // The call keeps its own wording, which differs from the text of the exception checked above.
  EXPECT_EQ(call.Error(), "Timed out");
  EXPECT_TRUE(call.KeepWaiting()) << "interrupted calls keep waiting";

  call.SetRequestState(RequestInterruptedState::Retry);
  EXPECT_TRUE(call.KeepWaiting());
  EXPECT_EQ(client->sent.size(), 2u) << "sent again on that same poll";
  EXPECT_FALSE(call.IsDone());
  EXPECT_EQ(call.Error(), "");
  EXPECT_LT(call.ElapsedTime(), 0.01) << "a new start time";
  // The reply is placed on the second request, as the first one was disposed at the time-out.
  client->Last().reply = FakeReply::Json(R"({"error_code":0})");
  EXPECT_FALSE(call.KeepWaiting());
  EXPECT_TRUE(call.IsSuccess());
}

TEST_F(ApiCallTest, CancelEndsTheWaitKeepingAnEarlierError) {
  client->standing = FakeReply::Pending();
  Sell quiet(SellRequest{});
  quiet.KeepWaiting();
  quiet.SetRequestState(RequestInterruptedState::Cancel);
  // No handler is registered yet, so a cancel that raised a failure would throw from this poll.
  // With no earlier error the text becomes Canceled.
  EXPECT_FALSE(quiet.KeepWaiting());
  EXPECT_EQ(quiet.Error(), "Canceled");

  AcceptFailures([](const std::exception& e) {
    // The handler receives a plain std::exception, so the cast is needed to reach the call.
    // Holding it as interrupted keeps it alive long enough to be cancelled with its time-out error
    // already set.
    if (auto* c = dynamic_cast<const ClientException*>(&e)) c->GetApi()->SetRequestState(RequestInterruptedState::Interrupted);
  });
  Sell timedOut(SellRequest{});
  timedOut.SetTimeout(0.5);
  timedOut.KeepWaiting();
  Step(31);
  EXPECT_TRUE(timedOut.KeepWaiting());
  timedOut.SetRequestState(RequestInterruptedState::Cancel);
  EXPECT_FALSE(timedOut.KeepWaiting());
  EXPECT_EQ(timedOut.Error(), "Timed out");
}

TEST_F(ApiCallTest, HandlerThatAcceptsWithoutChangingTheStateEndsTheWait) {
  client->standing = FakeReply::Pending();
  AcceptFailures();
  Sell call(SellRequest{});
  call.SetTimeout(0.1);
  call.KeepWaiting();
  Step(10);
  // Same kind of time-out as in the earlier tests, but the handler leaves the state alone, so
  // accepting it finishes the call as failed.
  EXPECT_FALSE(call.KeepWaiting());
  EXPECT_TRUE(call.IsDone());
  EXPECT_FALSE(call.IsSuccess());
}

TEST_F(ApiCallTest, WithoutHandlersAFailureLeavesThePollAfterTheConnectionEnds) {
  int finished = 0;
  // Counts in a local captured by reference, so the count survives the exception that leaves the
  // poll.
  Api<>::SetOnFinishConnection([&] { ++finished; });
  client->standing = FakeReply::Json("{not json");
  Sell call(SellRequest{});
  EXPECT_THROW(call.KeepWaiting(), ApiCore::Exceptions::SerializationException);
  // At least one notification is required; the exact number is left open.
  EXPECT_GE(finished, 1);
}

TEST_F(ApiCallTest, HandlersAreAskedOnceEachInOrderAndANewFailureStartsOver) {
  std::vector<std::string> asked;
  auto first = std::make_shared<ExceptionHandler<>>([&](const std::exception& e) {
    asked.push_back(std::string("first:") + e.what());
    // Returning false passes the failure on to the next handler.
    return false;
  });
  EXPECT_TRUE(Api<>::AddExceptionHandler(first));
  EXPECT_FALSE(Api<>::AddExceptionHandler(first)) << "no handler twice";
  // The lambda needs its written bool return type, since its body ends in a throw and would
  // otherwise be deduced as void. The thrown ClientException replaces the failure being handled.
  Api<>::AddExceptionHandler(std::make_shared<ExceptionHandler<ApiCore::Exceptions::SerializationException>>(
      [&](const ApiCore::Exceptions::SerializationException& e) -> bool {
        asked.push_back(std::string("serialization:") + e.what());
        throw ClientException(*e.GetApi(), "Not Reachable");
      }));
  Api<>::AddExceptionHandler(std::make_shared<ExceptionHandler<ClientException>>([&](const ClientException& e) {
    asked.push_back(std::string("client:") + e.what());
    e.GetApi()->SetRequestState(RequestInterruptedState::Interrupted);
    return true;
  }));

  client->standing = FakeReply::Json("[1,");
  Sell call(SellRequest{});
  EXPECT_TRUE(call.KeepWaiting());
  // Four entries: first declines the parse failure, serialization throws a new one, first declines
  // that too, and client accepts it. The serialization handler is not asked again, because the new
  // failure is of another type.
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_TRUE(asked[0].starts_with("first:"));
  EXPECT_TRUE(asked[1].starts_with("serialization:"));
  EXPECT_EQ(asked[2], "first:Not Reachable") << "the new failure is dispatched from the first handler";
  EXPECT_EQ(asked[3], "client:Not Reachable");
  EXPECT_EQ(call.RequestState(), RequestInterruptedState::Interrupted);
}

TEST_F(ApiCallTest, RemovingHandlersByTypeTakesExactlyThatClass) {
  struct Base : ApiCore::Exception::GlobalExceptionHandler {
    bool HandleException(const ApiCore::Exception::ApiException&) override { return false; }
  };
  struct Derived : Base {};
  EXPECT_TRUE(Api<>::AddExceptionHandler<Base>());
  EXPECT_TRUE(Api<>::AddExceptionHandler<Base>()) << "each call registers a new instance";
  EXPECT_TRUE(Api<>::AddExceptionHandler<Derived>());
  EXPECT_FALSE(Api<>::AddExceptionHandler<ApiCore::Exception::GlobalExceptionHandler>()) << "abstract";
  // One call removes both Base instances, which is why the repeat below finds nothing. Derived
  // stays registered although it inherits from Base, and is removed by its own type.
  EXPECT_TRUE(Api<>::RemoveExceptionHandler<Base>());
  EXPECT_FALSE(Api<>::RemoveExceptionHandler<Base>());
  EXPECT_TRUE(Api<>::RemoveExceptionHandler<Derived>());
}

TEST_F(ApiCallTest, UsageAttributeTestsCategoryAndCall) {
  struct ForSell : ApiCore::Exception::ApiExceptionHandler<> {
    // Limits the handler to the server category and to the Sell call; both tests must pass, so the
    // Status failure below is turned down on the call type alone.
    ForSell() : ApiExceptionHandler<>(ApiCore::Exception::ApiExceptionHandlerUsageAttribute{ApiCore::Exception::ExceptionCategory::Server, &typeid(Sell)}) {}
    bool HandleException(const ApiCore::Exception::ApiException&) override { return true; }
  };
  ForSell handler;
  Sell sell(SellRequest{});
  Status status;
  EXPECT_TRUE(handler.IsAcceptable(ApiCore::Exception::ServerException(sell, "x")));
  EXPECT_FALSE(handler.IsAcceptable(ApiCore::Exception::ServerException(status, "x")));
  EXPECT_TRUE(handler.IsAcceptable(ClientException(sell, "x"))) << "Client (3) shares a bit with Server (2)";
  EXPECT_FALSE(handler.IsAcceptable(std::runtime_error("x")));
}

// --- filters -------------------------------------------------------------------------------

struct Recorder : ApiCore::ApiFilter<> {
  Recorder(std::vector<std::string>& log, std::string name, bool claims) : log(log), name(std::move(name)), claims(claims) {}
  void OnBaseRequest(IApi&, const ModelRef&) override { log.push_back(name + ":request"); }
  bool OnBaseResponse(IApi&, const ModelRef&) override {
    log.push_back(name + ":response");
    return claims;
  }
  std::vector<std::string>& log;
  std::string name;
  bool claims;
};

TEST_F(ApiCallTest, ResponseHookThatClaimsTheReplyHidesItFromLaterFilters) {
  std::vector<std::string> log;
  Api<>::AddFilter(std::make_shared<Recorder>(log, "one", false));
  Api<>::AddFilter(std::make_shared<Recorder>(log, "two", true));
  Api<>::AddFilter(std::make_shared<Recorder>(log, "three", false));
  Sell call(SellRequest{});
  call.KeepWaiting();
  // All three filters see the request, but two answers true to the response, so three is never
  // shown it. Claiming a reply does not fail the call.
  EXPECT_EQ(log, (std::vector<std::string>{"one:request", "two:request", "three:request", "one:response", "two:response"}));
  EXPECT_TRUE(call.IsSuccess());
}

TEST_F(ApiCallTest, TypedFiltersSeeOnlyTheirModels) {
  // Names the general request and reply types, so it matches all three calls made below.
  struct AllReplies : ApiCore::ApiFilter<ApiCore::Object, CommonResponse<>> {
    int requests = 0, replies = 0, errorCode = -1;
    void OnRequest(IApi&, const ModelRef&) override { ++requests; }
    bool OnResponse(IApi&, const std::shared_ptr<CommonResponse<>>& reply) override {
      ++replies;
      errorCode = reply->error_code;
      return false;
    }
  };
  // Names models but no call, so it also runs for a call that has no request data and then
  // receives a null model.
  struct SellOnly : ApiCore::ApiFilter<SellRequest, CommonResponse<TestReply>> {
    std::vector<bool> requestHadModel;
    void OnRequest(IApi&, const std::shared_ptr<SellRequest>& model) override { requestHadModel.push_back(model != nullptr); }
  };
  // With the call type in front, the filter is bound to Sell; a value of -1 would mean a reply
  // without a message.
  struct SellCall : ApiCore::ApiFilter<Sell, SellRequest, CommonResponse<TestReply>> {
    int value = 0;
    bool OnResponse(IApi&, const std::shared_ptr<CommonResponse<TestReply>>& reply) override {
      value = reply->message ? reply->message->value : -1;
      return false;
    }
  };
  struct BootCallback : ApiCore::ApiCallback<Boot, CommonResponse<ApiCore::Object>> {
    int seen = 0;
    // The comma expression counts the reply and then returns false, leaving it visible to later
    // filters.
    bool OnResponse(IApi&, const std::shared_ptr<CommonResponse<ApiCore::Object>>&) override { return ++seen, false; }
  };
  auto all = std::make_shared<AllReplies>();
  auto sellOnly = std::make_shared<SellOnly>();
  auto sellCall = std::make_shared<SellCall>();
  auto boot = std::make_shared<BootCallback>();
  // The vector of base pointers is spelled out because the four filters have different types,
  // which a bare list could not deduce.
  for (std::shared_ptr<ApiCore::IApiFilter> f : std::vector<std::shared_ptr<ApiCore::IApiFilter>>{all, sellOnly, sellCall, boot}) Api<>::AddFilter(f);

  client->standing = FakeReply::Json(R"({"error_code":3,"message":{"value":9}})");
  Sell sell(SellRequest{});
  sell.KeepWaiting();
  Status status;
  status.KeepWaiting();
  Boot bootCall(BootRequest{"u", 1});
  bootCall.KeepWaiting();

  EXPECT_EQ(all->requests, 3);
  EXPECT_EQ(all->replies, 3) << "a typed reply is seen through its envelope base";
  EXPECT_EQ(all->errorCode, 3);
  EXPECT_EQ(sellOnly->requestHadModel, (std::vector<bool>{true, false})) << "a call without request data gives none; Boot's model is another type";
  EXPECT_EQ(sellCall->value, 9);
  EXPECT_EQ(boot->seen, 1);
}

TEST_F(ApiCallTest, CallFilterWithTheWrongRequestTypeFailsTheSend) {
  // Names Sell together with the request type of another call, so converting the SellRequest for
  // this filter must fail.
  struct Mistyped : ApiCore::ApiFilter<Sell, BootRequest, CommonResponse<TestReply>> {};
  Api<>::AddFilter(std::make_shared<Mistyped>());
  AcceptFailures();
  Sell call(SellRequest{});
  while (call.KeepWaiting()) {
  }
  EXPECT_FALSE(call.IsSuccess());
  EXPECT_EQ(call.Error(), "Unable to cast object of type 'nettest::SellRequest' to type 'nettest::BootRequest'.");
  EXPECT_TRUE(client->sent.empty());

  std::string why;
  // Finds the same mismatch without sending and hands the reason back through the second argument.
  EXPECT_FALSE(Sell::IsAvailable(SellRequest{}, &why));
  EXPECT_EQ(why, "Unable to cast object of type 'nettest::SellRequest' to type 'nettest::BootRequest'.");
}

// --- replies -------------------------------------------------------------------------------

TEST_F(ApiCallTest, RepliesAreReadByContentTypeOrFailWithTheirReason) {
  // 6 + 400 + 7 = 413 bytes, long enough to pass the 256-byte limit checked at the end of this
  // test.
  const std::string longHtml = "<html>" + std::string(400, 'x') + "</html>";
  auto msgpack = nlohmann::ordered_json::to_msgpack({{"error_code", 0}, {"message", {{"value", 4}}}});
  struct Case {
    FakeReply reply;
    std::string error;  // empty: success
    int value = 0;
  };
  FakeReply msgpackWithCharset;
  // The lower-case header name and the charset after a spaced semicolon must not keep the body
  // from being read as MessagePack.
  msgpackWithCharset.headers = ApiCore::StringTable{{"content-type", "application/x-msgpack ; charset=utf-8"}};
  msgpackWithCharset.data = msgpack;
  FakeReply failed;
  failed.status = -1;
  FakeReply aborted;
  aborted.status = -2;
  FakeReply empty = FakeReply::Json("");
  const std::string modelName = "Ostrel::Network::Models::CommonResponse<nettest::TestReply>";
  // The rows show that field names match regardless of case, as VALUE fills value, while content
  // types do not. A JSON body is read even with status 500. The two-byte body {} appears as 7B7D
  // in the message, and an empty body and a JSON null give the same error.
  const Case cases[] = {
      {msgpackWithCharset, "", 4},
      {FakeReply::Json(R"({"error_code":0,"message":{"VALUE":6}})"), "", 6},
      {FakeReply::Json(R"({"error_code":0,"message":{"value":8}})", 500), "", 8},
      {FakeReply::Body("{}", "Application/JSON"), "Not Supported Content-Type : Application/JSON data=7B7D"},
      {FakeReply::Body(longHtml, "text/html", 500), "Not Supported Content-Type : text/html data="},
      {failed, "Connection Error : " + modelName},
      {aborted, "Connection Error : " + modelName},
      {empty, "Null Response Data : " + modelName},
      {FakeReply::Json("null"), "Null Response Data : " + modelName},
      {FakeReply::Json(R"({"error_code":null})"), "cannot read null as int32 at 'error_code'"},
  };
  // Lets each failure end up in Error() instead of being thrown out of the loop.
  AcceptFailures();
  for (const auto& c : cases) {
    client->standing = c.reply;
    Sell call(SellRequest{});
    while (call.KeepWaiting()) {
    }
    if (c.error.empty()) {
      EXPECT_TRUE(call.IsSuccess()) << call.Error();
      ASSERT_TRUE(call.GetResponseData());
      EXPECT_EQ(call.GetResponseData()->message->value, c.value);
    } else {
      EXPECT_FALSE(call.IsSuccess());
      // Compared as a prefix, because some messages continue with data that the table leaves out.
      EXPECT_TRUE(call.Error().starts_with(c.error)) << call.Error();
      EXPECT_FALSE(call.GetResponseData());
    }
  }
  // The hexadecimal body in a message holds at most the first 256 bytes.
  client->standing = FakeReply::Body(longHtml, "text/html", 500);
  Sell html(SellRequest{});
  while (html.KeepWaiting()) {
  }
  const std::string prefix = "Not Supported Content-Type : text/html data=";
  // 256 bytes give 512 hexadecimal digits, plus three dots for the cut; the full 413 bytes would
  // give 826 digits.
  EXPECT_EQ(html.Error().size(), prefix.size() + 512 + 3);
  EXPECT_TRUE(html.Error().ends_with("..."));
}

TEST_F(ApiCallTest, BareEnvelopeWithEmptyBodySucceedsWithoutModel) {
  struct Seen : ApiCore::ApiFilter<> {
    // The call ends without a model of its own, so the type passed to the hook is remembered here
    // for checking afterwards.
    std::string type;
    bool OnBaseResponse(IApi&, const ModelRef& response) override {
      type = ApiCore::TypeName(response.Type());
      return false;
    }
  };
  auto seen = std::make_shared<Seen>();
  Api<>::AddFilter(seen);
  // The same empty body makes a Sell call fail with Null Response Data; for Boot it counts as
  // success.
  client->standing = FakeReply::Json("");
  Boot call(BootRequest{"u", 2});
  while (call.KeepWaiting()) {
  }
  EXPECT_TRUE(call.IsSuccess());
  EXPECT_FALSE(call.GetResponseData());
  EXPECT_NE(seen->type.find("basic_json"), std::string::npos) << "the hooks see a plain object: " << seen->type;
}

TEST_F(ApiCallTest, LatestModelIsCachedPerCallTypeWhileCachingIsOn) {
  client->standing = FakeReply::Json(R"({"error_code":0,"message":{"value":1}})");
  Sell first(SellRequest{});
  first.KeepWaiting();
  EXPECT_FALSE(Sell::GetLastResponseData()) << "caching is off";

  // The two switches are separate: one keeps the latest reply of the call type, the other the
  // latest model of the message type.
  Sell::SetCaching(true);
  TestReply::SetCaching(true);
  Sell second(SellRequest{});
  second.KeepWaiting();
  ASSERT_TRUE(Sell::GetLastResponseData());
  // Compares pointers, so the cache holds the very object the call returned, not an equal copy.
  EXPECT_EQ(Sell::GetLastResponseData(), second.GetResponseData());
  EXPECT_EQ(TestReply::Current(), second.GetResponseData()->message) << "a model read while its caching is on is its type's current one";
  EXPECT_FALSE(Status::GetLastResponseData());

  // Clearing also switches caching off, so it has to be switched on again before the last check
  // can show that the old reply is really gone.
  Api<>::ClearCache();
  EXPECT_FALSE(Sell::GetLastResponseData());
  EXPECT_FALSE(Sell::Caching());
  Sell::SetCaching(true);
  EXPECT_FALSE(Sell::GetLastResponseData()) << "cleared data stays cleared";
}

TEST_F(ApiCallTest, BatchRunsEveryCallInTurnAndSucceedsOnlyWhenAllDo) {
  AcceptFailures();
  FakeReply failed;
  failed.status = -1;
  // Scripted replies are used up in order, so the first call gets the failure and the second the
  // valid reply.
  client->script = {failed, FakeReply::Json(R"({"error_code":0,"message":{"value":2}})")};
  Sell one(SellRequest{});
  Sell two(SellRequest{});
  ApiCore::ApiBatch batch = one + two;
  ApiCore::RoutineGroup group = batch.ToRoutineGroup();
  int polls = 0;
  // The cap of ten polls turns a group that never finishes into failed checks instead of a hanging
  // test.
  while (group.KeepWaiting() && ++polls < 10) {
  }
  EXPECT_EQ(client->sent.size(), 2u) << "the second ran after the first failed";
  EXPECT_FALSE(batch.IsSuccess());
  EXPECT_FALSE(batch.GetResponseData(0));
  // An index beyond the two calls gives an empty result, just like the failed call at index 0.
  EXPECT_FALSE(batch.GetResponseData(5));
  auto second = batch.GetResponseData<CommonResponse<TestReply>>(1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->message->value, 2);
  EXPECT_FALSE(batch.GetResponseData<CommonResponse<>>(1)) << "the typed form asks for the exact type";
  batch.Dispose();
  EXPECT_EQ(batch.Count(), 0u);
}

// --- driven by the engine ------------------------------------------------------------------

class Host : public engine::Behaviour {};

// The log is passed as a shared pointer by value, so the suspended routine and the test both keep
// it alive.
engine::Routine AwaitSell(std::shared_ptr<std::vector<std::string>> log) {
  Sell call(SellRequest{});
  log->push_back("sent");
  // Suspends the routine until the call stops waiting; the line after it therefore sees the final
  // result.
  co_await call;
  log->push_back(call.IsSuccess() ? "success" : "failure:" + call.Error());
}

TEST_F(ApiCallTest, RoutineWaitsOnTheCallUntilItsReplyIsRead) {
  client->standing = FakeReply::Pending();
  auto* host = engine::SceneObject::Create("host")->AddComponent<Host>();
  auto log = std::make_shared<std::vector<std::string>>();
  host->StartRoutine(AwaitSell(log));
  // Several steps pass with the reply pending, and the checks below show that this still makes one
  // request and does not resume the routine.
  Step(3);
  ASSERT_EQ(client->sent.size(), 1u);
  EXPECT_EQ(*log, (std::vector<std::string>{"sent"}));
  client->Last().reply = FakeReply::Json(R"({"error_code":0})");
  Step(2);
  EXPECT_EQ(*log, (std::vector<std::string>{"sent", "success"}));
}

}  // namespace
