#pragma once
// Builds the hidden, unregistered buddy actors that carry the link supports.
#include "battle/actors/Actor.h"
#include "battle/actors/EntityFactory.h"
#include "net/models/EntityUserBuddy.h"

namespace Battle {

class DeviderFactory : public EntityFactory<DeviderFactory, Ostrel::Network::Models::EntityUserBuddy, Actor> {
 public:
  Actor* Create(const Ostrel::Network::Models::EntityUserBuddy& buddy, engine::Transform* parent) override;

  engine::Ref<Actor> actorTemplate;

  static void DescribeFields(auto& f) { f.Field("actorTemplate", &DeviderFactory::actorTemplate); }
};

}  // namespace Battle
