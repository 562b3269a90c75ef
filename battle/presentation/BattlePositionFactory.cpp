/*
 * Reads the battle position settings anew for each request and turns them into places for the
 * party or the enemies. Party places are copied from the lists as they are; enemy places start
 * from the default list for their number, are spread by body radius and then shifted in depth. The
 * factory offers itself through a service slot from Awake until OnDestroy and keeps no state of
 * its own between calls.
 */
#include "battle/presentation/BattlePositionFactory.h"

#include <algorithm>
#include <utility>

#include "app/ServiceSlot.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModelRecipe.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace Battle::BattlePosition {

void BattlePositionFactory::Awake() { app::ServiceSlot<IBattlePositionFactory>::Set(this, this); }

// Another factory may have taken the slot since Awake; clearing it unchecked would remove that
// one.
void BattlePositionFactory::OnDestroy() {
  if (app::ServiceSlot<IBattlePositionFactory>::Get() == this) app::ServiceSlot<IBattlePositionFactory>::Clear();
}

std::unique_ptr<BattlePositionSettings> BattlePositionFactory::LoadPositionSettings() {
  auto copy = std::make_unique<BattlePositionSettings>();
  if (auto loaded = engine::Resources::Load<BattlePositionSettings>(BattlePositionSettings::PATH)) {
    copy->playerPositionInfo = loaded->playerPositionInfo;
    copy->enemyPositionInfo = loaded->enemyPositionInfo;
    copy->enemyPositionAxisZ = loaded->enemyPositionAxisZ;
  }
  return copy;
}

PositionInfo BattlePositionFactory::ToPositionInfo(const BattlePositionSettings::BattlePositionInfo& info) {
  PositionInfo positions;
  positions.characterFrom = {info.startPointList01, info.startPointList02, info.startPointList03};
  positions.characterTo = {info.endPointList01, info.endPointList02, info.endPointList03};
  // The side does not change the answer.
  positions.enemyFrom = positions.characterFrom;
  positions.enemyTo = positions.characterTo;
  return positions;
}

PositionInfo BattlePositionFactory::MakeCharacter(const std::vector<ActorInfo>& /*enemies*/) {
  return ToPositionInfo(LoadPositionSettings()->playerPositionInfo);
}

float BattlePositionFactory::BodyRadius(const ActorInfo& enemy) {
  if (!enemy.assets || !enemy.assets->recipe) return 0.0f;
  return enemy.assets->recipe->bodyData.rangeRadius;
}

// Needs at least one enemy, because the largest radius is read from the list; MakeEnemy passes one
// to three. Radii are read in the order of `enemies`, which must match the order of the places.
std::vector<engine::Vector3> BattlePositionFactory::AdjustEnemyPosition(std::vector<engine::Vector3> templatePositions,
                                                                        const std::vector<ActorInfo>& enemies,
                                                                        float zAxis, bool /*inverse*/) {
  const size_t n = enemies.size();
  // A settings list shorter than the party counts its missing places as zero.
  templatePositions.resize(n);
  std::vector<float> r(n);
  for (size_t k = 0; k < n; ++k) r[k] = BodyRadius(enemies[k]);
  if (n == 1) {
    templatePositions[0].z += zAxis + r[0] * 0.5f;
    return templatePositions;
  }

  std::vector<engine::Vector3> result(n);
  for (size_t i = 0; i + 1 < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      if (i == 0 && j == 2) continue;
      const engine::Vector3 a = templatePositions[i];
      const engine::Vector3 b = templatePositions[j];
      const float d = engine::Vector3::Distance(a, b);
      const float s = r[i] + r[j];
      if (d > s) {
        result[i] = a;
        result[j] = b;
        continue;
      }
      // Half the overlap goes to either side. With places at x 2 and 0 and radii of 1.5 each, the
      // distance is 2 and the sum 3, so push is 0.5 and a pair ends at 2.5 and -0.5. The first
      // place needs the larger x for this to widen the gap.
      const float push = (s - d) * 0.5f;
      if (n == 2) {
        result[i].x = a.x + push;
        result[i].z = a.z;
        result[j].x = b.x - push;
        result[j].z = b.z;
      } else {
        if (i == 0) result[0].x = a.x + push;
        result[i].z = a.z;
        if (j == 2) result[2].x = b.x - push;
        result[j].z = b.z;
      }
    }
  }

  for (size_t k = 0; k < n; ++k) result[k].z += zAxis + r[k] * 0.5f;

  const float largest = *std::max_element(r.begin(), r.end());
  const size_t leader = static_cast<size_t>(std::find(r.begin(), r.end(), largest) - r.begin());
  // Smaller enemies take the leader's depth, with their own half radius in place of the leader's,
  // and lose their template depth. A leader at z 5 with radius 4 puts an enemy of radius 2 at 5 -
  // 2 + 1 = 4. Enemies tied for the largest radius keep their own depth.
  for (size_t k = 0; k < n; ++k)
    if (r[k] < largest) result[k].z = result[leader].z - largest * 0.5f + r[k] * 0.5f;
  return result;
}

std::vector<engine::Vector3> BattlePositionFactory::MakeEnemy(const std::vector<ActorInfo>& enemies, bool invert) {
  const std::unique_ptr<BattlePositionSettings> settings = LoadPositionSettings();
  const auto& defaults = settings->enemyPositionInfo;
  const float zAxis = settings->enemyPositionAxisZ.zAxis;
  switch (enemies.size()) {
    case 1: return AdjustEnemyPosition(defaults.enemyDefaultPosition01, enemies, zAxis, false);
    case 2: return AdjustEnemyPosition(defaults.enemyDefaultPosition02, enemies, zAxis, false);
    case 3: {
      // The centre enemy takes the first default place.
      const std::vector<ActorInfo> ordered = invert ? std::vector<ActorInfo>{enemies[1], enemies[2], enemies[0]}
                                                    : std::vector<ActorInfo>{enemies[1], enemies[0], enemies[2]};
      const std::vector<engine::Vector3> adj = AdjustEnemyPosition(defaults.enemyDefaultPosition03, ordered, zAxis, invert);
      if (invert) return {adj[1], adj[2], adj[0]};
      // Undoes the swap made for `ordered`, so the places come back in the order of the enemies'
      // list.
      return {adj[1], adj[0], adj[2]};
    }
    default: return {};
  }
}

ENGINE_REGISTER_TYPE(BattlePositionFactory);

}  // namespace Battle::BattlePosition
