#pragma once
// The actor building steps of the turn engine: every combatant gets its command holder and its
// side's planner (the enemies' planner learns their skills). The model, animation, weapon and
// renderer steps belong to the presentation, which can be chained in front.
#include <memory>

#include "battle/actors/IActorBuilder.h"

namespace Battle {

class TurnActorBuilder : public IActorBuilder {
 public:
  explicit TurnActorBuilder(std::shared_ptr<IActorBuilder> presentation = nullptr)
      : presentation_(std::move(presentation)) {}

  void BuildModel(Actor& actor, const ActorInfo& info) override;
  void BuildActions(Actor& actor, const ActorInfo& info) override;

  static void Install(std::shared_ptr<IActorBuilder> presentation = nullptr);

 private:
  std::shared_ptr<IActorBuilder> presentation_;
};

}  // namespace Battle
