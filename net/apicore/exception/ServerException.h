/*
 * Marks a failure as belonging to the Server category, with an optional inner exception.
 */
#pragma once
#include "net/apicore/IApi.h"
#include "net/apicore/exception/ApiException.h"

namespace ApiCore::Exception {

class ServerException : public ApiException {
 public:
  // The call serves only to name its class; unlike a ClientException, this one gives no way back
  // to the call.
  ServerException(const IApi& call, const std::string& message, std::exception_ptr inner = nullptr)
      : ApiException(ExceptionCategory::Server, &typeid(call), message, std::move(inner)) {}
  ServerException(const std::type_info& apiType, const std::string& message, std::exception_ptr inner = nullptr)
      : ApiException(ExceptionCategory::Server, &apiType, message, std::move(inner)) {}
};

}  // namespace ApiCore::Exception
