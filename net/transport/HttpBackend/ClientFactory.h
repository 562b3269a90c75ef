#pragma once
#include <optional>

#include "net/transport/ClientConfig.h"
#include "net/transport/HttpBackend/Client.h"

namespace VyWeb::HttpBackend {

class ClientFactory {
 public:
  // A new scene object named "VyWeb.HttpBackend" with a Client of this configuration.
  static Client* Create(std::optional<ClientConfig> config);
};

}  // namespace VyWeb::HttpBackend
