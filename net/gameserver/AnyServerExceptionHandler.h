#pragma once
#include "net/apicore/exception/ApiExceptionHandler.h"
#include "net/apicore/exception/ServerException.h"

namespace Ostrel::Network::ExceptionHandlers {

// Maintenance outside the version check: the maintenance window as a title dialog.
class AnyServerExceptionHandler : public ApiCore::Exception::ApiExceptionHandler<ApiCore::Exception::ServerException> {
 public:
  static constexpr int kMaintenanceFontSize = 20;

  using ApiExceptionHandler::HandleException;
  bool HandleException(const ApiCore::Exception::ServerException& exception) override;
};

}  // namespace Ostrel::Network::ExceptionHandlers
