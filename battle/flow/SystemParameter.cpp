/*
 * Keeps one process-wide set of battle rule values behind static accessors. Initialize copies the
 * asset into it and then publishes an adapter through the service slot, whose lookups come back to
 * the same tables. The setters replace single values afterwards, and a reset hook empties the
 * whole set. The storage is created on first use; the atomic pointer covers that creation alone,
 * so a write must not overlap a read on another thread.
 */
#include "battle/flow/SystemParameter.h"

#include <atomic>
#include <memory>
#include <span>
#include <utility>

#include "app/ServiceSlot.h"
#include "engine/World.h"

namespace Battle {
namespace {

struct Values {
  std::vector<float> attackSituationFactors;
  float damageRandomUpperLimit = 0.0f;
  float damageRandomLowerLimit = 0.0f;
  std::vector<SystemParameter::DecayDataArray> normalAttackDecayDataArray;
  std::vector<SystemParameter::DecayDataArray> skillAttackDecayDataArray;
  std::vector<SystemParameter::DecayDataArray> burstAttackDecayDataArray;
  std::vector<SystemParameter::DecayDataArray> linkSupportDecayDataArray;
  int32_t poisonDamageUpperLimit = 0;
  int32_t defaultHate = 0;
  std::map<ActorParameterType, ParamterVariationLimitData> parameterVariationLimits;
  std::map<ResonanceEffectTargetParameter, ResonanceEffectParameterLimitData> resonanceEffectParameterLimits;
};

// The values and the reset hook that empties them, made together on first use.
struct Held {
  // Declared before the hook, so the values exist before the hook can refer to them and are
  // destroyed after it.
  Values values;
  // Assigns into the same object instead of making a new one, so the address kept in `made` stays
  // valid after a reset.
  engine::ResetHookRegistration reset{[this] { values = Values{}; }};
};

// Where the values are once made: each getter tests one pointer in line instead of passing two
// guards, as the damage maths ask for them at every hit.
constinit std::atomic<Values*> made{nullptr};

// The function-local static lets racing first callers construct a single Held, and each of them
// then stores the same address. Keeping this out of line leaves just the pointer test in V().
[[gnu::noinline]] Values& Make() {
  static Held held;
  // Pairs with the acquire load in V(): a thread that sees the pointer also sees the constructed
  // values behind it.
  made.store(&held.values, std::memory_order_release);
  return held.values;
}

Values& V() {
  if (Values* values = made.load(std::memory_order_acquire)) [[likely]]
    return *values;
  return Make();
}

// What the actor parameters read through their service slot.
class Limits final : public ISystemParameterLimits {
 public:
  // The adapter has no state of its own, so each call reads the current tables and sees a reset
  // without being installed again.
  ParamterVariationLimitData GetParameterVariationLimit(ActorParameterType type) const override {
    return SystemParameter::GetParameterVariationLimit(type);
  }
  void FillParameterVariationLimits(std::span<ParamterVariationLimitData> byKind) const override {
    WriteParameterVariationLimits(SystemParameter::parameterVariationLimits(), byKind);
  }
  ResonanceEffectParameterLimitData GetResonanceEffectParameterUpRateLimit(
      ResonanceEffectTargetParameter target) const override {
    return SystemParameter::GetResonanceEffectParameterUpRateLimit(target);
  }
};

}  // namespace

void SystemParameter::Initialize(const SystemParameterDefineData& defineData) {
  Values& v = V();
  // The order is the index order of the attack situation, not the order in which the asset
  // declares its fields. With the asset's defaults this gives {1.0, 1.2, 0.8}.
  v.attackSituationFactors = {defineData.attackTypeEvenFactor, defineData.attackTypeVantageFactor,
                              defineData.attackTypeDrawbackFactor};
  v.damageRandomUpperLimit = defineData.damageRandomUpperLimit;
  v.damageRandomLowerLimit = defineData.damageRandomLowerLimit;
  v.normalAttackDecayDataArray = defineData.normalAttackDecayDataArray;
  v.skillAttackDecayDataArray = defineData.skillAttackDecayDataArray;
  v.burstAttackDecayDataArray = defineData.burstAttackDecayDataArray;
  v.linkSupportDecayDataArray = defineData.linkSupportDecayDataArray;
  v.poisonDamageUpperLimit = defineData.poisonDamageUpperLimit;
  v.defaultHate = defineData.defaultHate;
  // Unlike the assignments above, emplace leaves an existing key alone. If one battle stores a
  // rate limit of 1.5 for a type and the next asset says 2.0, 1.5 stays until the reset hook
  // empties the table. Within one list, the first of two entries for the same type wins.
  for (const auto& entry : defineData.paramterVariationLimitDataList)
    v.parameterVariationLimits.emplace(entry.parameterType, static_cast<const ParamterVariationLimitData&>(entry));
  // The first entry wins here too. The cast to the base record drops the authoring name, which the
  // map's value type has no room for.
  for (const auto& entry : defineData.resonanceEffectParameterLimitDataList)
    v.resonanceEffectParameterLimits.emplace(entry.effectType,
                                             static_cast<const ResonanceEffectParameterLimitData&>(entry));
  // Set after the tables are filled, so a reader that arrives through the new adapter finds this
  // asset's entries.
  app::ServiceSlot<ISystemParameterLimits>::Set(std::make_shared<Limits>());
}

// The reference points into the live storage: a later setter, Initialize or reset changes what the
// caller sees and can invalidate references to its elements. Copy the vector to keep it longer.
const std::vector<float>& SystemParameter::attackSituationFactors() { return V().attackSituationFactors; }
void SystemParameter::SetAttackSituationFactors(std::vector<float> value) { V().attackSituationFactors = std::move(value); }
float SystemParameter::damageRandomUpperLimit() { return V().damageRandomUpperLimit; }
void SystemParameter::SetDamageRandomUpperLimit(float value) { V().damageRandomUpperLimit = value; }
float SystemParameter::damageRandomLowerLimit() { return V().damageRandomLowerLimit; }
void SystemParameter::SetDamageRandomLowerLimit(float value) { V().damageRandomLowerLimit = value; }
const std::vector<SystemParameter::DecayDataArray>& SystemParameter::normalAttackDecayDataArray() {
  return V().normalAttackDecayDataArray;
}
void SystemParameter::SetNormalAttackDecayDataArray(std::vector<DecayDataArray> value) {
  V().normalAttackDecayDataArray = std::move(value);
}
const std::vector<SystemParameter::DecayDataArray>& SystemParameter::skillAttackDecayDataArray() {
  return V().skillAttackDecayDataArray;
}
void SystemParameter::SetSkillAttackDecayDataArray(std::vector<DecayDataArray> value) {
  V().skillAttackDecayDataArray = std::move(value);
}
const std::vector<SystemParameter::DecayDataArray>& SystemParameter::burstAttackDecayDataArray() {
  return V().burstAttackDecayDataArray;
}
void SystemParameter::SetBurstAttackDecayDataArray(std::vector<DecayDataArray> value) {
  V().burstAttackDecayDataArray = std::move(value);
}
const std::vector<SystemParameter::DecayDataArray>& SystemParameter::linkSupportDecayDataArray() {
  return V().linkSupportDecayDataArray;
}
void SystemParameter::SetLinkSupportDecayDataArray(std::vector<DecayDataArray> value) {
  V().linkSupportDecayDataArray = std::move(value);
}
int32_t SystemParameter::poisonDamageUpperLimit() { return V().poisonDamageUpperLimit; }
void SystemParameter::SetPoisonDamageUpperLimit(int32_t value) { V().poisonDamageUpperLimit = value; }
int32_t SystemParameter::defaultHate() { return V().defaultHate; }
void SystemParameter::SetDefaultHate(int32_t value) { V().defaultHate = value; }

const std::map<ActorParameterType, ParamterVariationLimitData>& SystemParameter::parameterVariationLimits() {
  return V().parameterVariationLimits;
}
const std::map<ResonanceEffectTargetParameter, ResonanceEffectParameterLimitData>&
SystemParameter::resonanceEffectParameterLimits() {
  return V().resonanceEffectParameterLimits;
}

// Returns a copy, so the caller may keep it across a reset. A missing type gets a
// default-constructed record and nothing is inserted, so a lookup never blocks a later emplace for
// that type.
ParamterVariationLimitData SystemParameter::GetParameterVariationLimit(ActorParameterType type) {
  const auto& map = V().parameterVariationLimits;
  if (auto it = map.find(type); it != map.end()) return it->second;
  ParamterVariationLimitData data;
  // Stamped with the requested key, so the fallback record still says which parameter it belongs
  // to.
  data.parameterType = type;
  return data;
}

// Works like the lookup above, with effectType as the key that is stamped on the default record.
ResonanceEffectParameterLimitData SystemParameter::GetResonanceEffectParameterUpRateLimit(
    ResonanceEffectTargetParameter target) {
  const auto& map = V().resonanceEffectParameterLimits;
  if (auto it = map.find(target); it != map.end()) return it->second;
  ResonanceEffectParameterLimitData data;
  data.effectType = target;
  return data;
}

}  // namespace Battle
