#pragma once
#include "net/apicore/exception/ClientException.h"

namespace ApiCore::Exceptions {

// A request model that cannot be turned into a request (path, header, query or form).
class InvalidRequestParameterException : public Exception::ClientException {
 public:
  InvalidRequestParameterException(const IApi& call, const std::string& message) : ClientException(call, message) {}
};

}  // namespace ApiCore::Exceptions
