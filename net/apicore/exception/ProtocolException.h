/*
 * Carries a status code along with the Protocol category and the class of the call concerned.
 */
#pragma once
#include <cstdint>

#include "net/apicore/IApi.h"
#include "net/apicore/exception/ApiException.h"

namespace ApiCore::Exception {

class ProtocolException : public ApiException {
 public:
  // Keeps only the address of the call's type_info, which lives until the program ends, so the
  // exception may outlive the call.
  ProtocolException(const IApi& call, std::int32_t statusCode, const std::string& message)
      : ApiException(ExceptionCategory::Protocol, &typeid(call), message), statusCode_(statusCode) {}
  ProtocolException(const std::type_info& apiType, std::int32_t statusCode, const std::string& message)
      : ApiException(ExceptionCategory::Protocol, &apiType, message), statusCode_(statusCode) {}

  std::int32_t StatusCode() const { return statusCode_; }

 private:
  std::int32_t statusCode_;
};

}  // namespace ApiCore::Exception
