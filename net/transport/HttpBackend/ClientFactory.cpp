/*
 * Builds the scene object and its client, returning null when either cannot be made; an empty
 * configuration leaves the client to its defaults.
 */
#include "net/transport/HttpBackend/ClientFactory.h"

#include "engine/SceneObject.h"

namespace VyWeb::HttpBackend {

Client* ClientFactory::Create(std::optional<ClientConfig> config) {
  engine::SceneObject* object = engine::SceneObject::Create("VyWeb.HttpBackend");
  if (!object) return nullptr;
  Client* client = object->AddComponent<Client>();
  if (client) client->SetConfig(config);
  return client;
}

}  // namespace VyWeb::HttpBackend
