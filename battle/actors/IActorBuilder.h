#pragma once
// The building steps of an actor that belong to the resources and the presentation: model,
// animation, weapon, skills, the side's turn action, renderers and audio.
#include "app/ServiceSlot.h"

namespace Battle {

class Actor;
struct ActorInfo;

class IActorBuilder {
 public:
  virtual ~IActorBuilder() = default;
  // Before the status and the actor are initialised: the model with its animator receivers,
  // the animation and the weapon.
  virtual void BuildModel(Actor& actor, const ActorInfo& info) = 0;
  // After: the weapon kinds, the skills, the side's turn action, renderers and audio routing.
  virtual void BuildActions(Actor& actor, const ActorInfo& info) = 0;

  static IActorBuilder* Get() { return app::ServiceSlot<IActorBuilder>::Get(); }
};

}  // namespace Battle
