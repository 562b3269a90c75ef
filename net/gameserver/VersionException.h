/*
 * Passes the call, message and optional inner exception to ServerException, and gives version
 * failures one shared type to be handled by.
 */
#pragma once
#include "net/apicore/exception/ServerException.h"

namespace Ostrel::Network::Exceptions {

// Base of the version failures.
class VersionException : public ApiCore::Exception::ServerException {
 public:
  VersionException(const ApiCore::IApi& call, const std::string& message, std::exception_ptr inner = nullptr)
      : ServerException(call, message, std::move(inner)) {}
};

}  // namespace Ostrel::Network::Exceptions
