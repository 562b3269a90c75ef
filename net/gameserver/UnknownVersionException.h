#pragma once
#include "net/gameserver/VersionException.h"

namespace Ostrel::Network::Exceptions {

// The server does not know this client's version.
class UnknownVersionException : public VersionException {
 public:
  using VersionException::VersionException;
};

}  // namespace Ostrel::Network::Exceptions
