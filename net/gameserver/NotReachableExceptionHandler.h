#pragma once
#include "net/apicore/exception/ApiExceptionHandler.h"
#include "net/gameserver/NotReachableException.h"

namespace Ostrel::Network::ExceptionHandlers {

// No network, or the connection or the reply's conversion failed; the error sound binds the back key to the first button.
class NotReachableExceptionHandler : public ApiCore::Exception::ApiExceptionHandler<Exceptions::NotReachableException> {
 public:
  using ApiExceptionHandler::HandleException;
  bool HandleException(const Exceptions::NotReachableException& exception) override;
};

}  // namespace Ostrel::Network::ExceptionHandlers
