#pragma once
// Formation places of a battle: the party's start and end points for one to three characters, the
// enemies' default places for one to three enemies and the depth added to every enemy. All local
// positions under the battle's actor parent.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace Battle::BattlePosition {

class BattlePositionSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.BattlePosition.BattlePositionSettings";
  static constexpr const char* PATH = "DataAssets/BattlePositionSettings/respawn";

  struct BattlePositionInfo {
    std::vector<engine::Vector3> startPointList03 = std::vector<engine::Vector3>(3);
    std::vector<engine::Vector3> endPointList03 = std::vector<engine::Vector3>(3);
    std::vector<engine::Vector3> startPointList02 = std::vector<engine::Vector3>(2);
    std::vector<engine::Vector3> endPointList02 = std::vector<engine::Vector3>(2);
    std::vector<engine::Vector3> startPointList01 = std::vector<engine::Vector3>(1);
    std::vector<engine::Vector3> endPointList01 = std::vector<engine::Vector3>(1);
  };
  struct EnemyPositionInfo {
    std::vector<engine::Vector3> enemyDefaultPosition03 = std::vector<engine::Vector3>(3);
    std::vector<engine::Vector3> enemyDefaultPosition02 = std::vector<engine::Vector3>(2);
    std::vector<engine::Vector3> enemyDefaultPosition01 = std::vector<engine::Vector3>(1);
  };
  struct EnemyPositionAxisZ {
    float zAxis = 0.0f;
    float zAxisHarrowmaw = 0.0f;  // kept with the asset; nothing reads it
  };

  BattlePositionInfo playerPositionInfo;
  EnemyPositionInfo enemyPositionInfo;
  EnemyPositionAxisZ enemyPositionAxisZ;

  static void DescribeFields(auto& f) {
    f.Field("playerPositionInfo", &BattlePositionSettings::playerPositionInfo);
    f.Field("enemyPositionInfo", &BattlePositionSettings::enemyPositionInfo);
    f.Field("enemyPositionAxisZ", &BattlePositionSettings::enemyPositionAxisZ);
  }
};

// A missing member keeps its default; a member of the wrong type fails the load.
void from_json(const nlohmann::json& j, BattlePositionSettings::BattlePositionInfo& info);
void from_json(const nlohmann::json& j, BattlePositionSettings::EnemyPositionInfo& info);
void from_json(const nlohmann::json& j, BattlePositionSettings::EnemyPositionAxisZ& axis);

}  // namespace Battle::BattlePosition
