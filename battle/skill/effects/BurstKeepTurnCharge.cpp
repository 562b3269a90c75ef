/*
 * Passes the recipe's maxCharge and turnChargeCount to the target's gauge, which works out the new
 * remaining turns itself. A target without a gauge is skipped, with no text or failure action.
 */
#include "battle/skill/effects/BurstKeepTurnCharge.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/EffectSupport.h"
#include "battle/turn/BurstGauge.h"

namespace Battle::Skill::Effects {

void BurstKeepTurnCharge::Apply(Actor& /*owner*/, Actor& target) {
  if (Burst::BurstGauge* gauge = Support::GaugeOf(target)) gauge->ChargeRemainTurn(maxCharge_, turnChargeCount_);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::BurstKeepTurnCharge, [](const SkillEffectArgs& a) {
    return std::make_shared<BurstKeepTurnCharge>(a.maxCharge, a.turnChargeCount);
  });
});

}  // namespace
}  // namespace Battle::Skill::Effects
