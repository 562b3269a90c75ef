/*
 * Reads the parts of the position settings from JSON, resetting each target to its defaults before
 * filling in the members that are present.
 */
#include "battle/presentation/BattlePositionSettings.h"

#include "engine/SceneObject.h"
#include "engine/math/MathJson.h"

namespace Battle::BattlePosition {
namespace {

// contains() answers false for anything but an object, so without this check a list or a number
// would load quietly as all defaults.
void RequireObject(const nlohmann::json& j) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "position settings entry is not an object", &j);
}

template <class T>
void ReadValue(const nlohmann::json& j, const char* key, T& out) {
  // A list is replaced as a whole and may come out longer or shorter than its default; the
  // position factory resizes the enemy lists before using them.
  if (j.contains(key)) out = j.at(key).get<T>();
}

}  // namespace

void from_json(const nlohmann::json& j, BattlePositionSettings::BattlePositionInfo& info) {
  RequireObject(j);
  info = {};
  ReadValue(j, "startPointList03", info.startPointList03);
  ReadValue(j, "endPointList03", info.endPointList03);
  ReadValue(j, "startPointList02", info.startPointList02);
  ReadValue(j, "endPointList02", info.endPointList02);
  ReadValue(j, "startPointList01", info.startPointList01);
  ReadValue(j, "endPointList01", info.endPointList01);
}

void from_json(const nlohmann::json& j, BattlePositionSettings::EnemyPositionInfo& info) {
  RequireObject(j);
  info = {};
  ReadValue(j, "enemyDefaultPosition03", info.enemyDefaultPosition03);
  ReadValue(j, "enemyDefaultPosition02", info.enemyDefaultPosition02);
  ReadValue(j, "enemyDefaultPosition01", info.enemyDefaultPosition01);
}

void from_json(const nlohmann::json& j, BattlePositionSettings::EnemyPositionAxisZ& axis) {
  RequireObject(j);
  axis = {};
  ReadValue(j, "zAxis", axis.zAxis);
  ReadValue(j, "zAxisHarrowmaw", axis.zAxisHarrowmaw);
}

ENGINE_REGISTER_TYPE(BattlePositionSettings);

}  // namespace Battle::BattlePosition
