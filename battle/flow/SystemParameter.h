#pragma once
// The battle's rule values, copied from the system-parameter asset at the start of every battle.
// The two limit tables only grow: the first entry stored for a key stays for the process.
#include <cstdint>
#include <map>
#include <vector>

#include "battle/flow/SystemParameterDefineData.h"

namespace Battle {

class SystemParameter {
 public:
  using DecayDataArray = SystemParameterDefineData::DecayDataArray;

  SystemParameter() = delete;

  // Copies the asset and installs the limit tables for the actor parameters.
  static void Initialize(const SystemParameterDefineData& defineData);

  // Indexed by the attack situation: Even 0, Advantage 1, Disadvantage 2.
  static const std::vector<float>& attackSituationFactors();
  static void SetAttackSituationFactors(std::vector<float> value);
  static float damageRandomUpperLimit();
  static void SetDamageRandomUpperLimit(float value);
  static float damageRandomLowerLimit();
  static void SetDamageRandomLowerLimit(float value);
  static const std::vector<DecayDataArray>& normalAttackDecayDataArray();
  static void SetNormalAttackDecayDataArray(std::vector<DecayDataArray> value);
  static const std::vector<DecayDataArray>& skillAttackDecayDataArray();
  static void SetSkillAttackDecayDataArray(std::vector<DecayDataArray> value);
  static const std::vector<DecayDataArray>& burstAttackDecayDataArray();
  static void SetBurstAttackDecayDataArray(std::vector<DecayDataArray> value);
  static const std::vector<DecayDataArray>& linkSupportDecayDataArray();
  static void SetLinkSupportDecayDataArray(std::vector<DecayDataArray> value);
  static int32_t poisonDamageUpperLimit();
  static void SetPoisonDamageUpperLimit(int32_t value);
  static int32_t defaultHate();
  static void SetDefaultHate(int32_t value);

  static const std::map<ActorParameterType, ParamterVariationLimitData>& parameterVariationLimits();
  static const std::map<ResonanceEffectTargetParameter, ResonanceEffectParameterLimitData>&
  resonanceEffectParameterLimits();

  // The stored entry, or the unbounded default for the key.
  static ParamterVariationLimitData GetParameterVariationLimit(ActorParameterType type);
  static ResonanceEffectParameterLimitData GetResonanceEffectParameterUpRateLimit(ResonanceEffectTargetParameter target);
};

}  // namespace Battle
