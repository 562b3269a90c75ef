/*
 * Clones the actor template under the given parent, names and hides the clone, then initializes
 * the actor and its status from the buddy record. Returns null when the template is unset or
 * cannot be instantiated, so callers must check.
 */
#include "battle/actors/DeviderFactory.h"

#include "app/text/GameTextManager.h"
#include "battle/actors/ActorStatus.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "platform/text/CompositeFormat.h"

namespace Battle {

Actor* DeviderFactory::Create(const Ostrel::Network::Models::EntityUserBuddy& buddy, engine::Transform* parent) {
  if (!actorTemplate) return nullptr;
  Actor* actor = engine::Instantiate(actorTemplate.Get(), parent, false);
  if (!actor) return nullptr;
  // Pads the id to four digits, so id 7 gives nb0007. This key serves as the object's name when no
  // text manager exists.
  const std::string label = platform::text::TryFormat("nb{0:D4}", buddy.mst_buddy_id).value_or("nb");
  app::GameTextManager* texts =
      foundation::ComponentSingleton<app::GameTextManager>::IsExist() ? app::GameTextManager::Instance() : nullptr;
  actor->GetSceneObject()->SetName(texts ? texts->GetText(label) : label);
  actor->GetSceneObject()->SetActive(false);
  actor->Initialize(buddy.mst_buddy_id);
  if (ActorStatus* status = actor->status()) status->Initialize(buddy);
  return actor;
}

}  // namespace Battle

namespace {
// Registers the factory type during static initialization, before any code asks for it.
const engine::TypeRegistration<Battle::DeviderFactory> factoryType;
}  // namespace
