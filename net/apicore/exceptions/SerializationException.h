#pragma once
#include "net/apicore/exception/ClientException.h"

namespace ApiCore::Exceptions {

// A body that could not be written or read by a converter.
class SerializationException : public Exception::ClientException {
 public:
  SerializationException(const IApi& call, const std::string& message) : ClientException(call, message) {}
};

}  // namespace ApiCore::Exceptions
