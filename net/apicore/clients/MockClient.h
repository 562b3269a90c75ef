#pragma once
#include "net/apicore/IHttpClient.h"

namespace ApiCore::Clients {

// A client for tests that answers locally: after `delay` seconds of engine time a GET gives
// an empty body, a POST gives back the posted bytes; the reply headers are the request's.
class MockClient : public IHttpClient {
 public:
  class Request : public IApiRequest {
   public:
    Request(StringTable headers, Bytes data, float delaySeconds);

    bool IsDone() override;
    std::optional<std::string> Error() override { return std::nullopt; }
    const StringTable* ResponseHeaders() override { return &responseHeaders_; }
    const Bytes* Data() override { return &data_; }
    // From a "STATUS" header when there is one (none when malformed), else 200.
    std::optional<std::int32_t> HttpStatusCode() override;

   private:
    StringTable responseHeaders_;
    Bytes data_;
    float delaySeconds_;
    float startTime_;
  };

  explicit MockClient(float delay = 0) : delay_(delay) {}

  std::unique_ptr<IApiRequest> Get(const std::string& url, const StringTable& headers) override;
  std::unique_ptr<IApiRequest> Post(const std::string& url, const Bytes& body, const StringTable& headers) override;

 private:
  float delay_;
};

}  // namespace ApiCore::Clients
