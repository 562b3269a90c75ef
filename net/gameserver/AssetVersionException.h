#pragma once
#include "net/gameserver/VersionException.h"

namespace Ostrel::Network::Exceptions {

// The client's assets are older than the server's.
class AssetVersionException : public VersionException {
 public:
  using VersionException::VersionException;
};

}  // namespace Ostrel::Network::Exceptions
