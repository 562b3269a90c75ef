#pragma once
#include <cstdint>

#include "net/apicore/exception/ClientException.h"

namespace Ostrel::Network::Exceptions {

// A reply error that nothing else handles: the player goes back to the title.
class GotoTitleByErrorException : public ApiCore::Exception::ClientException {
 public:
  GotoTitleByErrorException(const ApiCore::IApi& call, const std::string& message, std::int32_t errorCode,
                            std::exception_ptr inner = nullptr)
      : ClientException(call, message, std::move(inner)), error_code(errorCode) {}
  ApiCore::ApiBase* GetApiBase() const { return GetApi(); }

  std::int32_t error_code;
};

}  // namespace Ostrel::Network::Exceptions
