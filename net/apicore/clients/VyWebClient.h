#pragma once
#include <memory>

#include "engine/Object.h"
#include "net/apicore/IHttpClient.h"
#include "net/transport/IClient.h"

namespace ApiCore::Clients {

// The framework's client over the game's own transport.
class VyWebClient : public IHttpClient {
 public:
  class Request : public IApiRequest {
   public:
    Request(VyWebClient& owner, std::shared_ptr<VyWeb::IAsyncResult> result);
    // Aborts the transport request when it is still queued or running.
    ~Request() override;

    bool IsDone() override;
    std::optional<std::string> Error() override;
    const StringTable* ResponseHeaders() override;
    const Bytes* Data() override;
    std::optional<std::int32_t> HttpStatusCode() override;

    // The transport's result for this request; none when no transport client was there.
    const std::shared_ptr<VyWeb::IAsyncResult>& Result() const { return result_; }

   private:
    VyWeb::IClient* client_;
    bool engineObject_;                         // the transport client is an engine object...
    engine::Ref<engine::Object> clientObject_;  // ...and this tells whether it still lives
    std::shared_ptr<VyWeb::IAsyncResult> result_;
    std::optional<StringTable> headers_;
  };

  explicit VyWebClient(VyWeb::IClient* client);

  std::unique_ptr<IApiRequest> Get(const std::string& url, const StringTable& headers) override;
  std::unique_ptr<IApiRequest> Post(const std::string& url, const Bytes& body, const StringTable& headers) override;

  // The transport client, or null once its engine object is destroyed.
  VyWeb::IClient* Client() const;

 private:
  // Whether the transport client can be used: always for a plain one, while it lives for an
  // engine object (never cast a client that may be gone).
  static bool Usable(VyWeb::IClient* client, bool engineObject, const engine::Ref<engine::Object>& object) {
    return client && (!engineObject || object);
  }

  VyWeb::IClient* client_;
  bool engineObject_;
  engine::Ref<engine::Object> clientObject_;
};

}  // namespace ApiCore::Clients
