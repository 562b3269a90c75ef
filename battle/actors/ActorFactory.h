#pragma once
// Builds one character or enemy from its description and registers it.
#include "battle/actors/Actor.h"
#include "battle/actors/EntityFactory.h"
#include "battle/flow/ActorInfo.h"

namespace Battle {

class ActorFactory : public EntityFactory<ActorFactory, ActorInfo, Actor> {
 public:
  Actor* Create(const ActorInfo& info, engine::Transform* parent) override;

  engine::Ref<Actor> actorTemplate;

  static void DescribeFields(auto& f) { f.Field("actorTemplate", &ActorFactory::actorTemplate); }
};

}  // namespace Battle
