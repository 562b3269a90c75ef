#pragma once
#include <optional>

#include "net/transport/ClientConfig.h"
#include "net/transport/IClient.h"

namespace VyWeb {

class ClientFactory {
 public:
  // A client on a scene object of its own that survives scene loads; null when the engine
  // cannot make one.
  static IClient* Create(std::optional<ClientConfig> config = std::nullopt);
  // Destroys the client's scene object at once (clients of other kinds are left alone).
  static void Destroy(IClient* client);
};

}  // namespace VyWeb
