#pragma once
#include "net/apicore/ApiRef.h"
#include "net/apicore/IApi.h"
#include "net/apicore/exception/ApiException.h"

namespace ApiCore::Exception {

// A failure on the client's side; the forms taking a call carry it, so that a handler can
// hold, retry or cancel that call.
class ClientException : public ApiException {
 public:
  ClientException(const IApi& call, const std::string& message, std::exception_ptr inner = nullptr)
      : ApiException(ExceptionCategory::Client, &typeid(call), message, std::move(inner)), api_(ApiRef::Of(call)) {}
  ClientException(const std::type_info& apiType, const std::string& message, std::exception_ptr inner = nullptr)
      : ApiException(ExceptionCategory::Client, &apiType, message, std::move(inner)) {}

  // The call, while it exists; null for the forms without a call.
  ApiBase* GetApi() const { return api_.Get(); }
  const ApiRef& GetApiRef() const { return api_; }

 private:
  ApiRef api_;
};

}  // namespace ApiCore::Exception
