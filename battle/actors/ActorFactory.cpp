#include "battle/actors/ActorFactory.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorBuilder.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"

namespace Battle {

Actor* ActorFactory::Create(const ActorInfo& info, engine::Transform* parent) {
  if (!actorTemplate) return nullptr;
  // "Actor ({0})" with the name: a plain join, as a text argument is written unchanged. Given to
  // the copy as it is made, so that no "(Clone)" name is made only to be replaced. Made at its
  // length, ending in the closing bracket, and the two parts copied in: one call, not four.
  static constexpr std::string_view kOpen = "Actor (";
  const std::string& given = info.data.name;
  std::string name(kOpen.size() + given.size() + 1, ')');
  std::memcpy(name.data(), kOpen.data(), kOpen.size());
  if (!given.empty()) std::memcpy(name.data() + kOpen.size(), given.data(), given.size());
  Actor* actor = engine::Instantiate(actorTemplate.Get(), parent, false, std::move(name));
  if (!actor) return nullptr;
  IActorBuilder* builder = IActorBuilder::Get();
  if (builder) builder->BuildModel(*actor, info);
  // The data's active skills are already a list; a record without any holds an empty one.
  if (ActorStatus* status = actor->status()) status->Initialize(info.data);
  actor->Initialize(info.data, info.assets);
  actor->GetSceneObject()->SetTag(actor->IsEnemy() ? "Enemy" : (actor->IsPlayer() ? "Player" : "NonPlayer"));
  if (builder) builder->BuildActions(*actor, info);
  if (ActorManager* manager = ActorManager::Instance()) manager->AddActor(actor);
  return actor;
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorFactory> factoryType;
}  // namespace
