/*
 * Resolves variation and resonance limits from the installed store, falling back to default
 * entries when no store is installed. The table builder starts from those defaults and lets the
 * store overwrite them.
 */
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

// Asks the virtual per-kind lookup for each index, so a store that overrides only that lookup
// still fills the whole span.
void ISystemParameterLimits::FillParameterVariationLimits(std::span<ParamterVariationLimitData> byKind) const {
  for (std::size_t i = 0; i < byKind.size(); ++i)
    byKind[i] = GetParameterVariationLimit(static_cast<ActorParameterType>(i));
}

const VariationLimitTable& UnboundedVariationLimits() {
  static const VariationLimitTable table = [] {
    VariationLimitTable t;
    // Only the kind differs between entries; the rest keeps the struct's defaults, Fixed mode from
    // 0 up to the largest float.
    for (std::size_t i = 0; i < t.size(); ++i) t[i].parameterType = static_cast<ActorParameterType>(i);
    return t;
  }();
  return table;
}

VariationLimitTable ParameterVariationLimits(const ISystemParameterLimits* limits) {
  // A copy, so the store's writes never reach the shared static table.
  VariationLimitTable table = UnboundedVariationLimits();
  if (limits) limits->FillParameterVariationLimits(table);
  return table;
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
