/*
 * Adapts the game's transport to the framework's client interface: Get and Post build a transport
 * request, send it, and wrap the asynchronous result that the accessors then read. The transport
 * client is held by raw pointer and may be an engine object destroyed at some point, so each use
 * of it goes through Usable first.
 */
#include "net/apicore/clients/VyWebClient.h"

#include "net/transport/ResponseErrorCode.h"

namespace ApiCore::Clients {

// The casts run here, while the client is alive; later checks read only the stored flag and
// reference and never touch the raw pointer.
VyWebClient::VyWebClient(VyWeb::IClient* client)
    : client_(client), engineObject_(dynamic_cast<engine::Object*>(client) != nullptr), clientObject_(dynamic_cast<engine::Object*>(client)) {}

VyWeb::IClient* VyWebClient::Client() const { return Usable(client_, engineObject_, clientObject_) ? client_ : nullptr; }

std::unique_ptr<IApiRequest> VyWebClient::Get(const std::string& url, const StringTable& headers) {
  VyWeb::Request request(url);
  request.method = VyWeb::RequestMethod::GET;
  request.headers = headers;
  VyWeb::IClient* client = Client();
  // Without a usable client the request holds a null result: it reports done at once, with no
  // error, headers, data or status.
  return std::make_unique<Request>(*this, client ? client->Send(std::move(request)) : nullptr);
}

std::unique_ptr<IApiRequest> VyWebClient::Post(const std::string& url, const Bytes& body, const StringTable& headers) {
  // The request keeps the transport's own time-out (60 s), so the call's shorter one fires first.
  VyWeb::Request request(url);
  request.method = VyWeb::RequestMethod::POST;
  request.headers = headers;
  request.postData = body;
  VyWeb::IClient* client = Client();
  return std::make_unique<Request>(*this, client ? client->Send(std::move(request)) : nullptr);
}

// Copies the owner's handles instead of keeping a reference to it, so a request may outlive the
// VyWebClient that made it.
VyWebClient::Request::Request(VyWebClient& owner, std::shared_ptr<VyWeb::IAsyncResult> result)
    : client_(owner.client_), engineObject_(owner.engineObject_), clientObject_(owner.clientObject_), result_(std::move(result)) {}

VyWebClient::Request::~Request() {
  if (result_ && Usable(client_, engineObject_, clientObject_)) client_->Abort(result_);
}

bool VyWebClient::Request::IsDone() { return !result_ || result_->IsDone(); }

std::optional<std::string> VyWebClient::Request::Error() {
  if (!result_) return std::nullopt;
  auto response = result_->Response();
  if (!response) return std::nullopt;
  // The transport's exception text takes precedence over the status; without one, 399 is no error
  // and 400 gives the text "400".
  if (response->Exception()) return response->Exception();
  if (response->StatusCode() > 399) return std::to_string(response->StatusCode());
  return std::nullopt;
}

const StringTable* VyWebClient::Request::ResponseHeaders() {
  if (!result_) return nullptr;
  auto response = result_->Response();
  if (!response || response->Headers().Empty()) return nullptr;
  // Copied afresh on each call, so calling again overwrites the table an earlier pointer leads to.
  headers_ = response->Headers();
  return &*headers_;
}

const Bytes* VyWebClient::Request::Data() {
  if (!result_) return nullptr;
  auto response = result_->Response();
  return response ? &response->Bytes() : nullptr;
}

std::optional<std::int32_t> VyWebClient::Request::HttpStatusCode() {
  if (!result_) return std::nullopt;
  auto response = result_->Response();
  if (!response) return std::nullopt;
  // Transport failures replace the status with negative codes, which cannot be mistaken for an
  // HTTP status.
  if (response->Error() == VyWeb::ResponseErrorCode::Failed) return -1;
  if (response->Error() == VyWeb::ResponseErrorCode::Aborted) return -2;
  return response->StatusCode();
}

}  // namespace ApiCore::Clients
