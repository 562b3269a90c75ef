#pragma once
#include "net/apicore/exception/ApiExceptionHandler.h"
#include "net/apicore/exception/ClientException.h"

namespace Ostrel::Network::ExceptionHandlers {

// Client failures the connection handlers do not see directly: unreadable replies and lost
// connections are raised again as not reachable; a reply error sends the player to the title.
class AnyClientExceptionHandler : public ApiCore::Exception::ApiExceptionHandler<ApiCore::Exception::ClientException> {
 public:
  using ApiExceptionHandler::HandleException;
  bool HandleException(const ApiCore::Exception::ClientException& exception) override;
};

}  // namespace Ostrel::Network::ExceptionHandlers
