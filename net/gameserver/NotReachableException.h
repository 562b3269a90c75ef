#pragma once
#include "net/apicore/exception/ClientException.h"

namespace Ostrel::Network::Exceptions {

// The device has no network, or the connection or the reply's conversion failed.
class NotReachableException : public ApiCore::Exception::ClientException {
 public:
  NotReachableException(const ApiCore::IApi& call, const std::string& message, std::exception_ptr inner = nullptr)
      : ClientException(call, message, std::move(inner)) {}
  // The call, while it exists.
  ApiCore::ApiBase* GetApiBase() const { return GetApi(); }
};

}  // namespace Ostrel::Network::Exceptions
