#pragma once
#include "net/apicore/exception/ClientException.h"

namespace Ostrel::Network::Exceptions {

// The call's time-out passed before its reply ("Timed Out!"); the handlers act by the call
// type's resume action.
class ResponseTimeoutException : public ApiCore::Exception::ClientException {
 public:
  ResponseTimeoutException(const ApiCore::IApi& call, const std::string& message) : ClientException(call, message) {}
  // The call, while it exists.
  ApiCore::ApiBase* GetApiBase() const { return GetApi(); }
};

}  // namespace Ostrel::Network::Exceptions
