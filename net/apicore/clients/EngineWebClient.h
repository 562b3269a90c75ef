#pragma once
#include <memory>

#include "net/apicore/IHttpClient.h"

namespace platform {
class HttpRequest;
}

namespace ApiCore::Clients {

// The framework's default client when none was installed: a plain request of the platform's
// HTTP client per call, started at once; the call's polls move it on.
class EngineWebClient : public IHttpClient {
 public:
  class EngineWebRequest : public IApiRequest {
   public:
    explicit EngineWebRequest(std::shared_ptr<platform::HttpRequest> request);
    ~EngineWebRequest() override;

    bool IsDone() override;
    std::optional<std::string> Error() override { return std::nullopt; }
    // The reply's headers, with the status line under "STATUS".
    const StringTable* ResponseHeaders() override;
    const Bytes* Data() override;
    std::optional<std::int32_t> HttpStatusCode() override;

   private:
    std::shared_ptr<platform::HttpRequest> engineRequest_;
    std::optional<StringTable> headers_;
  };

  std::unique_ptr<IApiRequest> Get(const std::string& url, const StringTable& headers) override;
  std::unique_ptr<IApiRequest> Post(const std::string& url, const Bytes& body, const StringTable& headers) override;

  // The status of a "STATUS" header ("HTTP/1.1 200 OK"): at least three parts and an integer
  // second one; none otherwise.
  static std::optional<std::int32_t> StatusOf(const StringTable& headers);
};

}  // namespace ApiCore::Clients
