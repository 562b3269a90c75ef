/*
 * Adds a whole number of levels to the gauge's current level; a target without a gauge is skipped.
 */
#include "battle/skill/effects/BurstLevel.h"

#include <cmath>
#include <memory>

#include "battle/actors/Actor.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/EffectSupport.h"
#include "battle/turn/BurstGauge.h"

namespace Battle::Skill::Effects {

void BurstLevel::Apply(Actor& /*owner*/, Actor& target) {
  // At level 2, an amount of -1 requests level 1. The sum is not clamped here.
  if (Burst::BurstGauge* gauge = Support::GaugeOf(target)) gauge->SetLevel(gauge->Level() + amount_);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::BurstLevel, [](const SkillEffectArgs& a) {
    // Floor rounds downwards, so 1.9 gives 1 and -0.5 gives -1, where a bare cast would give 0.
    return std::make_shared<BurstLevel>(static_cast<int32_t>(std::floor(a.value)));
  });
});

}  // namespace
}  // namespace Battle::Skill::Effects
