#include "battle/actors/ISystemParameterLimits.h"

#include "app/ServiceSlot.h"

namespace Battle {

ParamterVariationLimitData GetParameterVariationLimit(ActorParameterType type) {
  if (auto* limits = app::ServiceSlot<ISystemParameterLimits>::Get()) return limits->GetParameterVariationLimit(type);
  ParamterVariationLimitData data;
  data.parameterType = type;
  return data;
}

ResonanceEffectParameterLimitData GetResonanceEffectParameterUpRateLimit(ResonanceEffectTargetParameter target) {
  if (auto* limits = app::ServiceSlot<ISystemParameterLimits>::Get()) {
    return limits->GetResonanceEffectParameterUpRateLimit(target);
  }
  ResonanceEffectParameterLimitData data;
  data.effectType = target;
  return data;
}

}  // namespace Battle
