/*
 * Stores the outcome of a request in public fields that the client fills in, with const getters
 * for callers who see it as an IResponse.
 */
#pragma once
#include <optional>

#include "net/transport/IResponse.h"
#include "platform/http/HttpResponse.h"

namespace VyWeb::HttpBackend {

class Response : public IResponse {
 public:
  ResponseErrorCode Error() const override { return error; }
  const std::optional<std::string>& Exception() const override { return exception; }
  std::int32_t StatusCode() const override { return statusCode; }
  const ApiCore::StringTable& Headers() const override { return headers; }
  const std::vector<std::uint8_t>& Bytes() const override { return bytes; }
  std::optional<std::string> GetString() const override;

  // Stays None when a request completes with neither a failure nor a reply.
  ResponseErrorCode error = ResponseErrorCode::None;
  std::optional<std::string> exception;
  // Stays 0 when no reply came, and an abort sets it back to 0.
  std::int32_t statusCode = 0;
  ApiCore::StringTable headers;
  std::vector<std::uint8_t> bytes;
  // The platform's reply, for logging.
  std::optional<platform::HttpResponse> response;
};

}  // namespace VyWeb::HttpBackend
