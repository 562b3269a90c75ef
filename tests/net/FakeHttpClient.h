/*
 * Get and Post both end in Make, which writes a SentRequest, gives it the next scripted reply or
 * the standing one, and returns a Request sharing that record. The code under test polls the
 * Request while the test reaches the same record through the sent list, so a change made there is
 * seen at the next poll. Nothing happens in the background.
 */
#pragma once
// A client for framework tests: records what each call sends and answers with what the test
// scripts, when the test says the reply has arrived.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/apicore/IHttpClient.h"

namespace nettest {

// By default a finished reply with status 200 and no headers, body or error.
struct FakeReply {
  bool done = true;
  std::optional<int32_t> status = 200;
  std::optional<ApiCore::StringTable> headers;
  std::optional<ApiCore::Bytes> data;
  std::optional<std::string> error;

  static FakeReply Body(std::string text, std::string contentType, int32_t status = 200) {
    FakeReply reply;
    reply.status = status;
    reply.headers = ApiCore::StringTable{{"Content-Type", contentType}};
    reply.data = ApiCore::Bytes(text.begin(), text.end());
    return reply;
  }
  static FakeReply Json(const std::string& json, int32_t status = 200) { return Body(json, "application/json", status); }
  // While done is false the request hides status, headers, data and error alike. Setting done to
  // true later reveals what the reply holds, by default status 200.
  static FakeReply Pending() {
    FakeReply reply;
    reply.done = false;
    return reply;
  }
};

struct SentRequest {
  std::string method;
  std::string url;
  ApiCore::StringTable headers;
  std::optional<std::string> body;
  bool disposed = false;
  // What the request answers; tests change it while the request is pending.
  FakeReply reply;
};

class FakeHttpClient : public ApiCore::IHttpClient {
 public:
  class Request : public ApiCore::IApiRequest {
   public:
    explicit Request(std::shared_ptr<SentRequest> sent) : sent_(std::move(sent)) {}
    // The record is shared and outlives the request, so a test can still read this flag
    // afterwards.
    ~Request() override { sent_->disposed = true; }
    bool IsDone() override { return sent_->reply.done; }
    std::optional<std::string> Error() override { return sent_->reply.done ? sent_->reply.error : std::nullopt; }
    // Points into the shared record, so the result holds only until the test replaces the reply's
    // headers. Null while pending or when there are none.
    const ApiCore::StringTable* ResponseHeaders() override {
      return sent_->reply.done && sent_->reply.headers ? &*sent_->reply.headers : nullptr;
    }
    const ApiCore::Bytes* Data() override { return sent_->reply.done && sent_->reply.data ? &*sent_->reply.data : nullptr; }
    std::optional<int32_t> HttpStatusCode() override { return sent_->reply.done ? sent_->reply.status : std::nullopt; }

   private:
    std::shared_ptr<SentRequest> sent_;
  };

  // The replies of the next requests, in order; once used up, `standing` answers.
  std::vector<FakeReply> script;
  FakeReply standing = FakeReply::Json(R"({"error_code":0})");
  std::vector<std::shared_ptr<SentRequest>> sent;

  std::unique_ptr<ApiCore::IApiRequest> Get(const std::string& url, const ApiCore::StringTable& headers) override {
    return Make("GET", url, headers, std::nullopt);
  }
  std::unique_ptr<ApiCore::IApiRequest> Post(const std::string& url, const ApiCore::Bytes& body,
                                             const ApiCore::StringTable& headers) override {
    return Make("POST", url, headers, std::string(body.begin(), body.end()));
  }

  // Needs at least one request sent before, since back() on an empty vector is undefined.
  SentRequest& Last() { return *sent.back(); }

 private:
  std::unique_ptr<ApiCore::IApiRequest> Make(std::string method, const std::string& url, const ApiCore::StringTable& headers,
                                             std::optional<std::string> body) {
    auto record = std::make_shared<SentRequest>();
    record->method = std::move(method);
    record->url = url;
    record->headers = headers;
    record->body = std::move(body);
    // With two scripted replies, requests one and two take them in order and the third gets the
    // standing one.
    if (!script.empty()) {
      record->reply = script.front();
      script.erase(script.begin());
    } else {
      record->reply = standing;
    }
    sent.push_back(record);
    return std::make_unique<Request>(record);
  }
};

}  // namespace nettest
