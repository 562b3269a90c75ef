#pragma once
// Rule tuning of the battle: attack situation factors, the random damage band, damage decay
// tables, the poison damage cap, the default hate and the limits of parameter changes and of
// resonance effects. Copied into SystemParameter at the start of every battle.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/actors/ISystemParameterLimits.h"
#include "engine/Object.h"

namespace Battle {

class SystemParameterDefineData : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.SystemParameterDefineData";

  using LimitCalculationMode = Battle::LimitCalculationMode;

  // The limit records the parameters read, with the authoring label the tool keeps in sync.
  struct ParamterVariationLimitData : Battle::ParamterVariationLimitData {
    std::string name;
  };
  struct ResonanceEffectParameterLimitData : Battle::ResonanceEffectParameterLimitData {
    std::string name;
  };
  // One step of a damage decay table.
  struct DecayData {
    float decayValue = 0.0f;
    float decayRate = 0.0f;
  };
  // The decay table of one character rarity.
  struct DecayDataArray {
    std::vector<DecayData> decayData;
  };

  float attackTypeVantageFactor = 1.2f;
  float attackTypeEvenFactor = 1.0f;
  float attackTypeDrawbackFactor = 0.8f;
  float damageRandomUpperLimit = 1.05f;
  float damageRandomLowerLimit = 0.95f;
  int32_t normalAttackDamageUpperLimit = std::numeric_limits<int32_t>::max();
  int32_t poisonDamageUpperLimit = std::numeric_limits<int32_t>::max();
  int32_t defaultHate = 100;
  std::vector<ParamterVariationLimitData> paramterVariationLimitDataList;
  std::vector<ResonanceEffectParameterLimitData> resonanceEffectParameterLimitDataList;
  std::vector<DecayDataArray> normalAttackDecayDataArray;
  std::vector<DecayDataArray> skillAttackDecayDataArray;
  std::vector<DecayDataArray> burstAttackDecayDataArray;
  std::vector<DecayDataArray> linkSupportDecayDataArray;

  static void DescribeFields(auto& f) {
    using D = SystemParameterDefineData;
    f.Field("attackTypeVantageFactor", &D::attackTypeVantageFactor);
    f.Field("attackTypeEvenFactor", &D::attackTypeEvenFactor);
    f.Field("attackTypeDrawbackFactor", &D::attackTypeDrawbackFactor);
    f.Field("damageRandomUpperLimit", &D::damageRandomUpperLimit);
    f.Field("damageRandomLowerLimit", &D::damageRandomLowerLimit);
    f.Field("normalAttackDamageUpperLimit", &D::normalAttackDamageUpperLimit);
    f.Field("poisonDamageUpperLimit", &D::poisonDamageUpperLimit);
    f.Field("defaultHate", &D::defaultHate);
    f.Field("paramterVariationLimitDataList", &D::paramterVariationLimitDataList);
    f.Field("resonanceEffectParameterLimitDataList", &D::resonanceEffectParameterLimitDataList);
    f.Field("normalAttackDecayDataArray", &D::normalAttackDecayDataArray);
    f.Field("skillAttackDecayDataArray", &D::skillAttackDecayDataArray);
    f.Field("burstAttackDecayDataArray", &D::burstAttackDecayDataArray);
    f.Field("linkSupportDecayDataArray", &D::linkSupportDecayDataArray);
  }
};

// Entries are objects; a missing member keeps its default, a member of the wrong type fails.
void from_json(const nlohmann::json& j, SystemParameterDefineData::ParamterVariationLimitData& data);
void from_json(const nlohmann::json& j, SystemParameterDefineData::ResonanceEffectParameterLimitData& data);
void from_json(const nlohmann::json& j, SystemParameterDefineData::DecayData& data);
void from_json(const nlohmann::json& j, SystemParameterDefineData::DecayDataArray& data);

}  // namespace Battle
