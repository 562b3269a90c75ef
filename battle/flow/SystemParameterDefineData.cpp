/*
 * Converts the JSON entries of the asset's lists into records. The JSON library finds these
 * from_json overloads by argument type; each one checks for an object, clears the record and then
 * reads the members that are present.
 */
#include "battle/flow/SystemParameterDefineData.h"

#include "engine/JsonNumbers.h"
#include "engine/SceneObject.h"

namespace Battle {
namespace {

void RequireObject(const nlohmann::json& j) {
  // contains() answers false on a non-object, so without this check a bare number would pass as an
  // entry full of defaults.
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "entry is not an object", &j);
}

template <class T>
void ReadInteger(const nlohmann::json& j, const char* key, T& out) {
  if (j.contains(key)) out = engine::JsonInteger<T>(j.at(key));
}

template <class T>
void ReadValue(const nlohmann::json& j, const char* key, T& out) {
  // Absence alone keeps the default: a key that is present but null still reaches get and throws
  // for these field types.
  if (j.contains(key)) out = j.at(key).get<T>();
}

}  // namespace

void from_json(const nlohmann::json& j, SystemParameterDefineData::ParamterVariationLimitData& data) {
  RequireObject(j);
  data = {};
  ReadValue(j, "name", data.name);
  ReadInteger(j, "parameterType", data.parameterType);
  ReadInteger(j, "limitCalculationMode", data.limitCalculationMode);
  ReadValue(j, "parameterUpRateLimit", data.parameterUpRateLimit);
  ReadValue(j, "parameterDownRateLimit", data.parameterDownRateLimit);
}

void from_json(const nlohmann::json& j, SystemParameterDefineData::ResonanceEffectParameterLimitData& data) {
  RequireObject(j);
  data = {};
  ReadValue(j, "name", data.name);
  ReadInteger(j, "effectType", data.effectType);
  ReadValue(j, "parameterUpLimit", data.parameterUpLimit);
  ReadValue(j, "parameterDownLimit", data.parameterDownLimit);
}

void from_json(const nlohmann::json& j, SystemParameterDefineData::DecayData& data) {
  RequireObject(j);
  data = {};
  ReadValue(j, "decayValue", data.decayValue);
  ReadValue(j, "decayRate", data.decayRate);
}

void from_json(const nlohmann::json& j, SystemParameterDefineData::DecayDataArray& data) {
  RequireObject(j);
  data = {};
  // The vector conversion runs the DecayData overload for each element, so [{"decayRate": 0.5}]
  // gives one step with decayValue 0 and decayRate 0.5.
  ReadValue(j, "decayData", data.decayData);
}

ENGINE_REGISTER_TYPE(SystemParameterDefineData);

}  // namespace Battle
