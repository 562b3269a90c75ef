#pragma once
#include "net/gameserver/VersionException.h"

namespace Ostrel::Network::Exceptions {

// The server no longer speaks this client's protocol.
class ProtocolVersionException : public VersionException {
 public:
  using VersionException::VersionException;
};

}  // namespace Ostrel::Network::Exceptions
