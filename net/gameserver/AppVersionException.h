#pragma once
#include <string>

#include "net/gameserver/VersionException.h"

namespace Ostrel::Network::Exceptions {

// The application is too old; `url` is where the update is.
class AppVersionException : public VersionException {
 public:
  AppVersionException(const ApiCore::IApi& call, const std::string& message, std::string updateUrl,
                      std::exception_ptr inner = nullptr)
      : VersionException(call, message, std::move(inner)), url(std::move(updateUrl)) {}

  std::string url;
};

}  // namespace Ostrel::Network::Exceptions
