#pragma once
// The limit tables of the battle's system parameters, as the parameters and the resonance
// effects read them. The battle's system-parameter store installs itself in the slot; without
// one every kind gets the unbounded defaults.
#include <cstdint>
#include <limits>

#include "data/battle/ActorParameterType.h"
#include "data/battle/ResonanceEffectData.h"

namespace Battle {

enum class LimitCalculationMode : int32_t { Fixed = 0, Rate = 1, HealRate = 2, Hate = 3 };

struct ParamterVariationLimitData {
  ActorParameterType parameterType = ActorParameterType::Hp;
  LimitCalculationMode limitCalculationMode = LimitCalculationMode::Fixed;
  float parameterUpRateLimit = std::numeric_limits<float>::max();
  float parameterDownRateLimit = 0.0f;
};

struct ResonanceEffectParameterLimitData {
  ResonanceEffectTargetParameter effectType{};
  float parameterUpLimit = std::numeric_limits<float>::max();
  float parameterDownLimit = -std::numeric_limits<float>::max();
};

class ISystemParameterLimits {
 public:
  virtual ~ISystemParameterLimits() = default;
  virtual ParamterVariationLimitData GetParameterVariationLimit(ActorParameterType type) const = 0;
  virtual ResonanceEffectParameterLimitData GetResonanceEffectParameterUpRateLimit(
      ResonanceEffectTargetParameter target) const = 0;
};

// The installed tables' entry for a kind, or the unbounded default.
ParamterVariationLimitData GetParameterVariationLimit(ActorParameterType type);
// The same from tables looked up once (null for none), for a caller that makes many parameters.
const ISystemParameterLimits* InstalledParameterLimits();
ParamterVariationLimitData GetParameterVariationLimit(const ISystemParameterLimits* limits, ActorParameterType type);
ResonanceEffectParameterLimitData GetResonanceEffectParameterUpRateLimit(ResonanceEffectTargetParameter target);

}  // namespace Battle
