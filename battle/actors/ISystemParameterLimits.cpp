#include "battle/actors/ISystemParameterLimits.h"

#include "app/ServiceSlot.h"

namespace Battle {

const ISystemParameterLimits* InstalledParameterLimits() { return app::ServiceSlot<ISystemParameterLimits>::Get(); }

ParamterVariationLimitData GetParameterVariationLimit(const ISystemParameterLimits* limits, ActorParameterType type) {
  if (limits) return limits->GetParameterVariationLimit(type);
  ParamterVariationLimitData data;
  data.parameterType = type;
  return data;
}

ParamterVariationLimitData GetParameterVariationLimit(ActorParameterType type) {
  return GetParameterVariationLimit(InstalledParameterLimits(), type);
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
