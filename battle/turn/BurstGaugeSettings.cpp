/*
 * Fills the level states of the gauge settings from JSON and hands them out by level behind a
 * range check.
 */
#include "battle/turn/BurstGaugeSettings.h"

#include "engine/SceneObject.h"

namespace Battle::Burst {

void from_json(const nlohmann::json& j, BurstGaugeLevelState& state) {
  // Resetting first gives members absent from `j` their defaults instead of values left from an
  // earlier read.
  state = BurstGaugeLevelState{};
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "level state is not an object", &j);
  if (j.contains("description")) state.description = j.at("description").get<std::string>();
  if (j.contains("nextLevelValue")) state.nextLevelValue = j.at("nextLevelValue").get<float>();
  if (j.contains("requiredAttackCount")) state.requiredAttackCount = j.at("requiredAttackCount").get<float>();
  if (j.contains("changeSpeed")) state.changeSpeed = j.at("changeSpeed").get<float>();
  if (j.contains("duration")) state.duration = j.at("duration").get<float>();
  if (j.contains("attackCoefficient")) state.attackCoefficient = j.at("attackCoefficient").get<float>();
  if (j.contains("defenceCoefficient")) state.defenceCoefficient = j.at("defenceCoefficient").get<float>();
}

const BurstGaugeLevelState* BurstGaugeSettings::GetLevelState(int32_t level) const {
  // With one entry in `states`, level 0 finds it and level 1 gives null. The result points into
  // `states`, so it holds only until that vector changes.
  if (level < MinLevel || level > MaxLevel || level >= static_cast<int32_t>(states.size())) return nullptr;
  return &states[static_cast<size_t>(level)];
}

ENGINE_REGISTER_TYPE(BurstGaugeSettings);

}  // namespace Battle::Burst
