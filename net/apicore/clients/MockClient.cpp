/*
 * Answers requests without a network by echoing the request's own headers and body after a delay.
 * A test picks the status by sending a "STATUS" header: "HTTP/1.1 404 Not Found" comes back as
 * 404.
 */
#include "net/apicore/clients/MockClient.h"

#include "engine/Time.h"
#include "net/apicore/clients/EngineWebClient.h"

namespace ApiCore::Clients {

MockClient::Request::Request(StringTable headers, Bytes data, float delaySeconds)
    : responseHeaders_(std::move(headers)), data_(std::move(data)), delaySeconds_(delaySeconds), startTime_(engine::Time::Now()) {}

// The delay counts from construction, and the reply is readable even before it has passed; with a
// delay of 0 the first poll already reports done.
bool MockClient::Request::IsDone() { return engine::Time::Now() - startTime_ >= delaySeconds_; }

std::optional<std::int32_t> MockClient::Request::HttpStatusCode() {
  if (responseHeaders_.Contains("STATUS")) return EngineWebClient::StatusOf(responseHeaders_);
  return 200;
}

std::unique_ptr<IApiRequest> MockClient::Get(const std::string&, const StringTable& headers) {
  return std::make_unique<Request>(headers, Bytes{}, delay_);
}

std::unique_ptr<IApiRequest> MockClient::Post(const std::string&, const Bytes& body, const StringTable& headers) {
  return std::make_unique<Request>(headers, body, delay_);
}

}  // namespace ApiCore::Clients
