/*
 * Starts GET and POST transfers and gives the caller sole ownership of each request, so dropping
 * the pointer ends it.
 */
#pragma once
#include <memory>
#include <string>

#include "net/apicore/IApiRequest.h"

namespace ApiCore {

class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  virtual std::unique_ptr<IApiRequest> Get(const std::string& url, const StringTable& headers) = 0;
  virtual std::unique_ptr<IApiRequest> Post(const std::string& url, const Bytes& body, const StringTable& headers) = 0;
};

}  // namespace ApiCore
