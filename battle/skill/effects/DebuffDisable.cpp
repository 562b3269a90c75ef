/*
 * Registers one creator for three effect kinds, each yielding the same argument-free object.
 */
#include "battle/skill/effects/DebuffDisable.h"

#include <memory>

#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {
namespace {

// A kind left out of this list would have no creator from here, even though its effect does
// nothing.
const ActorSkillCreatorRegistration registration([] {
  for (SkillEffectType kind : {SkillEffectType::DebuffDisable, SkillEffectType::BadStatusAilmentsDisable,
                               SkillEffectType::DebuffAndBadStatusAilmentsDisable})
    ActorSkillBuilder::AddEffectCreator(kind, [](const SkillEffectArgs&) { return std::make_shared<DebuffDisable>(); });
});

}  // namespace
}  // namespace Battle::Skill::Effects
