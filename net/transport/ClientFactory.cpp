/*
 * Leaves creation to the HTTP backend and, on destruction, removes the whole scene object that
 * carries the client, not just the component.
 */
#include "net/transport/ClientFactory.h"

#include "engine/SceneObject.h"
#include "net/transport/HttpBackend/ClientFactory.h"

namespace VyWeb {

IClient* ClientFactory::Create(std::optional<ClientConfig> config) { return HttpBackend::ClientFactory::Create(config); }

void ClientFactory::Destroy(IClient* client) {
  if (auto* component = dynamic_cast<HttpBackend::Client*>(client)) engine::DestroyImmediate(component->GetSceneObject());
}

}  // namespace VyWeb
