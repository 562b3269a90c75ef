#pragma once
// Small helpers the effects of the catalogue share: reaching the actor's parts, the fly texts
// and sounds of the presentation seams, and the single flags of an ailment set.
#include <cstdint>
#include <vector>

#include "battle/actors/IActorPresentation.h"
#include "battle/actors/StatusAilments.h"

namespace Battle {
class Actor;
class ActorStatus;
namespace Burst {
class BurstGauge;
}
}  // namespace Battle

namespace Battle::Skill::Effects::Support {

// The single flags of a set, in ascending flag order.
std::vector<StatusAilments> SingleFlags(StatusAilments set);
Burst::BurstGauge* GaugeOf(Actor& actor);
int32_t HpOf(Actor& actor);

void PlaySE(SEIndex index);
void ShowNoEffectText(Actor& actor);
void ShowResistText(Actor& actor);

}  // namespace Battle::Skill::Effects::Support
