#pragma once
// The presentation's actor building steps: the model on a controller copy that carries the
// clip-event relay, the animator receivers on its parts, the root absorber and the animation,
// the weapon from the assets, the skills from their recipes, shadows and the battle mixer group.
// Only an actor whose assets carry action scripts gets the script player: one without keeps the
// battle scene's stand-in actions, which would otherwise wait forever on a missing script.
#include <cstdint>
#include <memory>

#include "battle/actors/IActorBuilder.h"

namespace engine {
class RuntimeAnimatorController;
}

namespace Battle {

class ActionHeader;
class Actor;
class ActorAssets;
class ActorModelRecipe;

namespace Presentation {

class ActorPartsBuilder : public IActorBuilder {
 public:
  // `inner` runs first in both steps (the actor machine's states).
  explicit ActorPartsBuilder(std::shared_ptr<IActorBuilder> inner = nullptr) : inner_(std::move(inner)) {}

  void BuildModel(Actor& actor, const ActorInfo& info) override;
  void BuildActions(Actor& actor, const ActorInfo& info) override;

  // True when the assets carry any playable script.
  static bool HasScripts(const ActorAssets* assets);
  // The copy the model's animator copies again: the short weapon settings' controller (the
  // female one for a female skeleton) when the weapon assets carry them, else the recipe's own,
  // with the relay on every state of the base layer. Null without either.
  static std::shared_ptr<engine::RuntimeAnimatorController> RelayController(const ActorAssets& assets,
                                                                            const ActorModelRecipe& recipe);

 private:
  std::shared_ptr<IActorBuilder> inner_;
};

// A script counts only with events: one without any lands no hit and stands for a script not
// made yet (the fixtures' placeholders), so the stand-in keeps playing it.
bool Playable(const ActionHeader* script);
// True when the actor plays the script of this action through its script player; false leaves
// the action to a stand-in.
bool HasAttackScript(Actor& actor);
bool HasActiveSkillScript(Actor& actor, int32_t index, bool allBurstChargeSkill);
bool HasLinkSupportScript(Actor& actor, int32_t index);

}  // namespace Presentation
}  // namespace Battle
