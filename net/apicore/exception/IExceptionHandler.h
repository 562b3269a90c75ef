#pragma once
#include <exception>

namespace ApiCore::Exception {

class IExceptionHandler {
 public:
  virtual ~IExceptionHandler() = default;
  virtual bool IsAcceptable(const std::exception& exception) = 0;
  // True when the failure is handled; the guarded run then goes on with its fallback.
  virtual bool HandleException(const std::exception& exception) = 0;
};

}  // namespace ApiCore::Exception
