#pragma once
// The limit tables of the battle's system parameters, as the parameters and the resonance
// effects read them. The battle's system-parameter store installs itself in the slot; without
// one every kind gets the unbounded defaults.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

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
  // Every kind's entry, indexed by kind, as the call above gives them one by one: for a caller
  // that makes a whole set of parameters at once. `byKind` comes holding the unbounded defaults
  // (UnboundedVariationLimits), so a store with a table of its own writes only its entries.
  virtual void FillParameterVariationLimits(std::span<ParamterVariationLimitData> byKind) const;
  virtual ResonanceEffectParameterLimitData GetResonanceEffectParameterUpRateLimit(
      ResonanceEffectTargetParameter target) const = 0;
};

// The installed tables' entry for a kind, or the unbounded default.
ParamterVariationLimitData GetParameterVariationLimit(ActorParameterType type);
// The same from tables looked up once (null for none), for a caller that makes many parameters.
const ISystemParameterLimits* InstalledParameterLimits();
ParamterVariationLimitData GetParameterVariationLimit(const ISystemParameterLimits* limits, ActorParameterType type);
// Every kind's entry, Any included, indexed by kind.
using VariationLimitTable = std::array<ParamterVariationLimitData, static_cast<std::size_t>(ActorParameterType::Any) + 1>;
// The entry a kind without one gets, for every kind.
const VariationLimitTable& UnboundedVariationLimits();
// Every kind's entry from tables looked up once (null for none).
VariationLimitTable ParameterVariationLimits(const ISystemParameterLimits* limits);
// Writes the entries of a table keyed by kind over `byKind` (as a lookup by kind reads them):
// what a store holding such a table fills in.
template <class Table>
void WriteParameterVariationLimits(const Table& table, std::span<ParamterVariationLimitData> byKind) {
  for (const auto& [type, entry] : table) {
    const auto i = static_cast<std::size_t>(type);
    if (static_cast<int32_t>(type) >= 0 && i < byKind.size()) byKind[i] = entry;
  }
}
ResonanceEffectParameterLimitData GetResonanceEffectParameterUpRateLimit(ResonanceEffectTargetParameter target);

}  // namespace Battle
