/*
 * Registers the hate recipe and, on application, sends the weighted value to the target's
 * ActorStatus as a change of the Hate parameter.
 */
#include "battle/skill/effects/HateCharge.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {

void HateCharge::Apply(Actor& owner, Actor& target, float weight) {
  // The operate mode was settled in the constructor; a value of 50 at weight 0.5 passes 25 in
  // either mode.
  if (ActorStatus* status = target.status())
    status->OperateParameter(&owner, operateMode_, ActorParameterType::Hate, value_ * weight, this, true, false, false);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::HateCharge, [](const SkillEffectArgs& a) {
    return std::make_shared<HateCharge>(a.valueType, a.value);
  });
});

}  // namespace
}  // namespace Battle::Skill::Effects
