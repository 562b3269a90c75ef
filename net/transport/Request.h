#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/apicore/StringTable.h"

namespace VyWeb {

enum class RequestMethod { GET = 0, POST = 1, HEAD = 2, PUT = 3, DELETE = 4 };

// One request for the transport.
struct Request {
  Request() = default;
  explicit Request(std::string address) : url(std::move(address)) {}

  std::string url;
  RequestMethod method = RequestMethod::GET;
  // Sent in table order, values unchanged.
  ApiCore::StringTable headers;
  bool useCookie = true;
  float timeOut = 60;
  std::optional<std::vector<std::uint8_t>> postData;
};

}  // namespace VyWeb
