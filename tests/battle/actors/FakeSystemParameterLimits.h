/*
 * Serves parameter limits from two maps that a test fills through SetLimit and SetResonanceLimit
 * after Install. Lookups read the maps at the time of the call, so a limit set later still counts
 * for the next lookup.
 */
#pragma once
// Limit tables a test fills in, installed where the parameters look them up.
#include <map>
#include <memory>
#include <span>

#include "app/ServiceSlot.h"
#include "battle/actors/ISystemParameterLimits.h"

namespace Battle::testing {

class FakeSystemParameterLimits : public ISystemParameterLimits {
 public:
  std::map<ActorParameterType, ParamterVariationLimitData> variation;
  std::map<ResonanceEffectTargetParameter, ResonanceEffectParameterLimitData> resonance;

  ParamterVariationLimitData GetParameterVariationLimit(ActorParameterType type) const override {
    if (auto it = variation.find(type); it != variation.end()) return it->second;
    // With no entry, only the type is filled in; the other fields keep what the struct's own
    // defaults give.
    ParamterVariationLimitData d;
    d.parameterType = type;
    return d;
  }
  void FillParameterVariationLimits(std::span<ParamterVariationLimitData> byKind) const override {
    // Reads the same map as the single lookup, so both ways of asking draw on the same limits.
    WriteParameterVariationLimits(variation, byKind);
  }
  ResonanceEffectParameterLimitData GetResonanceEffectParameterUpRateLimit(
      ResonanceEffectTargetParameter target) const override {
    if (auto it = resonance.find(target); it != resonance.end()) return it->second;
    ResonanceEffectParameterLimitData d;
    d.effectType = target;
    return d;
  }

  static FakeSystemParameterLimits& Install() {
    auto fake = std::make_shared<FakeSystemParameterLimits>();
    app::ServiceSlot<ISystemParameterLimits>::Set(fake);
    return *fake;
  }
  void SetLimit(ActorParameterType type, LimitCalculationMode mode, float down, float up) {
    // The struct takes up before down, the reverse of this method's parameters; both are floats,
    // so a swap would compile unnoticed. Setting a type again replaces its entry.
    variation[type] = ParamterVariationLimitData{type, mode, up, down};
  }
  void SetResonanceLimit(ResonanceEffectTargetParameter target, float down, float up) {
    resonance[target] = ResonanceEffectParameterLimitData{target, up, down};
  }
};

}  // namespace Battle::testing
