/*
 * Sends each GET or POST through the platform's shared HTTP client and wraps the running transfer
 * in a request object that the caller polls. Polling IsDone is what drives the transfers, at most
 * once per engine frame for all requests together. Once a response exists, its status line and
 * headers are gathered into one table, from which the status code is then parsed.
 */
#include "net/apicore/clients/EngineWebClient.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "engine/Time.h"
#include "engine/World.h"
#include "platform/http/HttpClient.h"

namespace ApiCore::Clients {

namespace {

// Moves the platform's transfers on once per frame, so that a request's state changes between
// the calls' polls and never during one.
void PollOncePerFrame() {
  // Shared by all requests; -1 means that no frame has been polled yet. The hook puts -1 back, so
  // a frame count that starts again cannot match a stale number.
  static int64_t polledFrame = -1;
  static engine::ResetHookRegistration reset([] { polledFrame = -1; });
  const int64_t frame = engine::Time::FrameCount();
  if (frame == polledFrame) return;
  // Recorded before the poll, so a call that comes back here during Poll returns at once instead
  // of nesting.
  polledFrame = frame;
  platform::HttpClient::Shared().Poll();
}

std::unique_ptr<IApiRequest> Start(const char* method, const std::string& url, const Bytes* body, const StringTable& headers) {
  auto request = std::make_shared<platform::HttpRequest>(method, url);
  for (const auto& [name, value] : headers) request->AddHeader(name, value);
  // A null body sets none, as for GET; an empty but present one is still set.
  if (body) request->SetBody(*body);
  platform::HttpClient::Shared().Send(request, nullptr);
  return std::make_unique<EngineWebClient::EngineWebRequest>(std::move(request));
}

}  // namespace

std::unique_ptr<IApiRequest> EngineWebClient::Get(const std::string& url, const StringTable& headers) {
  return Start("GET", url, nullptr, headers);
}

std::unique_ptr<IApiRequest> EngineWebClient::Post(const std::string& url, const Bytes& body, const StringTable& headers) {
  return Start("POST", url, &body, headers);
}

std::optional<std::int32_t> EngineWebClient::StatusOf(const StringTable& headers) {
  const std::string* line = headers.Find("STATUS");
  if (!line) return std::nullopt;
  std::istringstream parts(*line);
  std::vector<std::string> words;
  for (std::string word; parts >> word;) words.push_back(word);
  // "HTTP/1.1 200 OK" splits into three words and gives 200, while "HTTP/1.1 200" has two and
  // gives none.
  if (words.size() < 3) return std::nullopt;
  std::int32_t status = 0;
  const std::string& code = words[1];
  auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), status);
  // The whole word must be a number: "200x" parses as 200 but stops before the x, so it is
  // rejected.
  if (ec != std::errc() || end != code.data() + code.size()) return std::nullopt;
  return status;
}

EngineWebClient::EngineWebRequest::EngineWebRequest(std::shared_ptr<platform::HttpRequest> request)
    : engineRequest_(std::move(request)) {}

EngineWebClient::EngineWebRequest::~EngineWebRequest() {
  // Dropping the request object before the transfer ends cancels the transfer; a finished one is
  // left alone.
  if (engineRequest_ && !engineRequest_->IsDone()) platform::HttpClient::Shared().Cancel(*engineRequest_);
}

bool EngineWebClient::EngineWebRequest::IsDone() {
  if (!engineRequest_) return true;
  if (!engineRequest_->IsDone()) PollOncePerFrame();
  return engineRequest_->IsDone();
}

const StringTable* EngineWebClient::EngineWebRequest::ResponseHeaders() {
  if (!engineRequest_ || !engineRequest_->Response()) return nullptr;
  // Built once and then kept, so the returned pointer stays good for the life of this request.
  if (!headers_) {
    const platform::HttpResponse& reply = *engineRequest_->Response();
    StringTable headers;
    headers.Set("STATUS", reply.StatusLine());
    for (const auto& [name, value] : reply.Headers()) headers.Set(name, value);
    headers_ = std::move(headers);
  }
  return &*headers_;
}

const Bytes* EngineWebClient::EngineWebRequest::Data() {
  if (!engineRequest_ || !engineRequest_->Response()) return nullptr;
  return &engineRequest_->Response()->Body();
}

std::optional<std::int32_t> EngineWebClient::EngineWebRequest::HttpStatusCode() {
  if (const StringTable* headers = ResponseHeaders()) {
    if (auto status = StatusOf(*headers)) return status;
  }
  // Reached only without a readable status, so a status the server did send wins over a recorded
  // failure.
  if (engineRequest_ && engineRequest_->Failure()) return -1;
  return std::nullopt;
}

}  // namespace ApiCore::Clients
