#pragma once
#include "net/apicore/exception/IExceptionHandler.h"

namespace Ostrel::Network::ExceptionHandlers {

// The last handler: takes whatever is left, silently; the call then ends unsuccessful.
class AnyExceptionHandler : public ApiCore::Exception::IExceptionHandler {
 public:
  bool IsAcceptable(const std::exception&) override { return true; }
  bool HandleException(const std::exception&) override { return true; }
};

}  // namespace Ostrel::Network::ExceptionHandlers
