#pragma once
#include "net/apicore/exception/ApiExceptionHandler.h"
#include "net/gameserver/ResponseTimeoutException.h"

namespace Ostrel::Network::ExceptionHandlers {

// The call's time-out passed; the normal sound leaves the back key alone.
class ResponseTimeoutExceptionHandler : public ApiCore::Exception::ApiExceptionHandler<Exceptions::ResponseTimeoutException> {
 public:
  using ApiExceptionHandler::HandleException;
  bool HandleException(const Exceptions::ResponseTimeoutException& exception) override;
};

}  // namespace Ostrel::Network::ExceptionHandlers
