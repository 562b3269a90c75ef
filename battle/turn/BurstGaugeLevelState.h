#pragma once
// The tuning of one level of a burst gauge.
#include <nlohmann/json.hpp>
#include <string>

namespace Battle::Burst {

struct BurstGaugeLevelState {
  std::string description;
  // The value at which the level is left upwards; also the range of the value at this level.
  float nextLevelValue = 100.0f;
  float requiredAttackCount = 3.0f;
  // Change per second of the time-based effector.
  float changeSpeed = 0.0f;
  float duration = 5.0f;
  float attackCoefficient = 1.0f;
  float defenceCoefficient = 1.0f;
};

// Missing members keep their defaults; a member of the wrong kind fails the entry, and with it
// the list it is in.
void from_json(const nlohmann::json& j, BurstGaugeLevelState& state);

}  // namespace Battle::Burst
