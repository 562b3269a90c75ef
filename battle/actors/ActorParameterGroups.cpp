/*
 * Resolves an element, ailment or parameter type to a resistance by reading the group's parameters
 * at the moment of the call. Ailment and debuff lookups add the general parameter's distance from
 * 100 to the specific one, while elements have no general part. The pointers are dereferenced
 * unchecked, so a group must be filled first.
 */
#include "battle/actors/ActorParameterGroups.h"

namespace Battle {

int32_t ElementParameters::operator[](GameDefine::ElementType element) const {
  using GameDefine::ElementType;
  switch (element) {
    case ElementType::None:
      return none->intValue();
    case ElementType::Fire:
      return fire->intValue();
    case ElementType::Ice:
      return ice->intValue();
    case ElementType::Thunder:
      return thunder->intValue();
    case ElementType::God:
      return god->intValue();
    default:
      return 100;
  }
}

float StatusAilmentParameters::operator[](StatusAilments statusAilments) const {
  // Returns before all is read, so None gives 0 whatever the general resistance is.
  if (statusAilments == StatusAilments::None) return 0.0f;
  // With all at 120 and poison at 130 the result is 20 + 130 = 150; with all at 80 it is 110.
  // Nothing is clamped, so a low enough pair goes below 0.
  const float a = all->floatValue() - 100.0f;
  switch (statusAilments) {
    case StatusAilments::Poison:
      return a + poison->floatValue();
    case StatusAilments::Stun:
      return a + stun->floatValue();
    case StatusAilments::Confusion:
      return a + confusion->floatValue();
    case StatusAilments::Blindness:
      return a + blindness->floatValue();
    case StatusAilments::Seal:
      return a + seal->floatValue();
    case StatusAilments::Interference:
      return a + interference->floatValue();
    case StatusAilments::Sleep:
      return a + sleep->floatValue();
    case StatusAilments::Brake:
      return a + brake->floatValue();
    case StatusAilments::BurstSeal:
      return a + burstSeal->floatValue();
    default:
      return a;
  }
}

float ResistDebuffParameters::operator[](ActorParameterType parameter) const {
  const float a = all->floatValue() - 100.0f;
  switch (parameter) {
    case ActorParameterType::Attack:
      return a + attack->floatValue();
    case ActorParameterType::Defense:
      return a + defence->floatValue();
    case ActorParameterType::CriticalPower:
      return a + criticalPower->floatValue();
    case ActorParameterType::CriticalProbability:
      return a + criticalRate->floatValue();
    case ActorParameterType::ResistNone:
      return a + resistNone->floatValue();
    case ActorParameterType::ResistFire:
      return a + resistFire->floatValue();
    case ActorParameterType::ResistIce:
      return a + resistIce->floatValue();
    case ActorParameterType::ResistThunder:
      return a + resistThunder->floatValue();
    case ActorParameterType::ResistGod:
      return a + resistGod->floatValue();
    default:
      // A type without its own case gets only the general surplus: all at 120 gives 20, not 120.
      return a;
  }
}

}  // namespace Battle
