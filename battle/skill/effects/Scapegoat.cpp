#include "battle/skill/effects/Scapegoat.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {

// Not forced: a dead owner or one on the target's own side is refused by the target.
void Scapegoat::Apply(Actor& owner, Actor& target) { target.SetTarget(&owner, false); }

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::Scapegoat,
                                      [](const SkillEffectArgs&) { return std::make_shared<Scapegoat>(); });
});

}  // namespace
}  // namespace Battle::Skill::Effects
