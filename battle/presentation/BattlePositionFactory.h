#pragma once
// Where the party and each round's enemies stand, from the battle position settings: the party's
// entry points for one to three characters, and one to three enemies spread apart by their body
// radii and lined up at the largest one's depth. Installs itself as the battle's position
// factory while it lives.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/flow/IBattlePositionFactory.h"
#include "battle/presentation/BattlePositionSettings.h"
#include "engine/Behaviour.h"

namespace Battle::BattlePosition {

class BattlePositionFactory : public engine::Behaviour, public IBattlePositionFactory {
 public:
  static constexpr const char* kTypeName = "Battle.BattlePosition.BattlePositionFactory";

  // The roles of a round's three enemy entries, in their list order.
  enum class EnemyIndex : int32_t { Left = 0, Center = 1, Right = 2 };

  std::vector<engine::Vector3> MakeEnemy(const std::vector<ActorInfo>& enemies, bool invert) override;
  // The settings' party points; `enemies` is not read.
  PositionInfo MakeCharacter(const std::vector<ActorInfo>& enemies) override;

  // A fresh copy of the settings asset (the defaults when it cannot be loaded), so that nothing a
  // call does to the lists outlives it.
  static std::unique_ptr<BattlePositionSettings> LoadPositionSettings();

  // The party layout of a settings object: list n - 1 serves a party of n, the same for both sides.
  static PositionInfo ToPositionInfo(const BattlePositionSettings::BattlePositionInfo& info);
  // `inverse` is passed along for a mirrored three-enemy order; no step depends on it.
  static std::vector<engine::Vector3> AdjustEnemyPosition(std::vector<engine::Vector3> templatePositions,
                                                          const std::vector<ActorInfo>& enemies, float zAxis,
                                                          bool inverse);
  // The enemy's body radius; 0 without a model recipe.
  static float BodyRadius(const ActorInfo& enemy);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Battle::BattlePosition
