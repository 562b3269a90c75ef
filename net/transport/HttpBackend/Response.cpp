/*
 * Copies the body bytes into a string unchanged, without checking that they are valid text.
 */
#include "net/transport/HttpBackend/Response.h"

namespace VyWeb::HttpBackend {

std::optional<std::string> Response::GetString() const {
  if (bytes.empty()) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace VyWeb::HttpBackend
