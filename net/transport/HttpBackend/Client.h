#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "net/transport/ClientConfig.h"
#include "net/transport/HttpBackend/AsyncResult.h"
#include "net/transport/IClient.h"

namespace platform {
class HttpClient;
}

namespace VyWeb::HttpBackend {

// The transport's client: a component that queues requests and starts at most one per frame
// (with the serial configuration, one at a time, in the order sent), over the platform's HTTP
// client, which it polls from its Update. Nothing blocks; callers poll the result or await its
// wait handle.
class Client : public engine::Behaviour, public IClient {
 public:
  Client() = default;

  std::shared_ptr<IAsyncResult> Send(VyWeb::Request request) override;
  void Abort(const std::shared_ptr<IAsyncResult>& result) override;

  // Made with defaults on first read when none was set.
  const ClientConfig& Config();
  void SetConfig(std::optional<ClientConfig> config) { _config = config; }

  std::size_t WaitingCount() const { return requestExecWaitList.size(); }
  std::size_t RunningCount() const { return requestExecList.size(); }

  // The platform client it uses (the shared one unless a test gives another).
  void SetHttpClient(platform::HttpClient* http) { http_ = http; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartRequest(AsyncResult& result);
  void OnComplete(platform::HttpRequest& request);
  platform::HttpClient& Http();

  std::optional<ClientConfig> _config;
  std::vector<std::shared_ptr<AsyncResult>> requestExecWaitList;
  std::vector<std::shared_ptr<AsyncResult>> requestExecList;
  platform::HttpClient* http_ = nullptr;
};

}  // namespace VyWeb::HttpBackend
