/*
 * Gives effects short ways to reach an actor's parts and the presentation layer. The sound and
 * text helpers do nothing when no presentation is installed, so effects can call them without
 * checking.
 */
#include "battle/skill/effects/EffectSupport.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorCombatPresentation.h"
#include "battle/skill/effects/ISkillEffectPresentation.h"
#include "battle/turn/BurstGauge.h"

namespace Battle::Skill::Effects::Support {

std::vector<StatusAilments> SingleFlags(StatusAilments set) {
  std::vector<StatusAilments> flags;
  const auto bits = static_cast<uint32_t>(set);
  // The unsigned bit becomes 0 when shifted past the top, which ends the loop after all 32
  // positions. A set with bits 2 and 8 gives those two flags in that order; an empty set gives an
  // empty list.
  for (uint32_t bit = 1; bit != 0; bit <<= 1)
    if ((bits & bit) != 0) flags.push_back(static_cast<StatusAilments>(bit));
  return flags;
}

Burst::BurstGauge* GaugeOf(Actor& actor) { return Burst::BurstGauge::Of(actor.BurstGauge()); }

int32_t HpOf(Actor& actor) {
  ActorStatus* status = actor.status();
  // A missing status reads the same as 0 hp.
  return status ? status->hp() : 0;
}

void PlaySE(SEIndex index) {
  if (IActorPresentation* presentation = IActorPresentation::Get()) presentation->PlaySE(index, true);
}

void ShowNoEffectText(Actor& actor) {
  if (ISkillEffectPresentation* presentation = ISkillEffectPresentation::Get()) presentation->GenerateNoEffectText(actor);
}

void ShowResistText(Actor& actor) {
  if (IActorCombatPresentation* presentation = IActorCombatPresentation::Get()) presentation->GenerateResistText(actor);
}

}  // namespace Battle::Skill::Effects::Support
