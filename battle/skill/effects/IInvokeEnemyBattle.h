#pragma once
// What a summon needs of the battle: the running round, the actor factory, the position factory
// and the HUD belong to the battle, which installs an implementation into the slot; the enemy's
// data and assets come from the battle description builder and the resource cache unless an
// implementation says otherwise. Without one a summon loads nothing and its load wait gives up.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/ServiceSlot.h"
#include "data/battle/ActorData.h"
#include "battle/flow/ActorInfo.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "net/models/EntityMemberMonster.h"

namespace engine {
class Transform;
}

namespace Battle {
class Actor;
}

namespace Battle::Skill::Effects {

class IInvokeEnemyBattle {
 public:
  virtual ~IInvokeEnemyBattle() = default;

  // --- battle information ----------------------------------------------------------------------
  // The actor data of one enemy from its battle member record; none when the monster is unknown.
  virtual std::optional<ActorData> CreateEnemyData(const Ostrel::Network::Models::EntityMemberMonster& member);

  // --- the running round -------------------------------------------------------------------------
  // The round's list as it stands, read in place: valid until the next AddEnemy.
  virtual const std::vector<ActorInfo>& roundEnemies() const = 0;
  virtual void AddEnemy(const ActorInfo& info, int32_t enemyIndex) = 0;
  virtual engine::Transform* actorParent() const = 0;
  // Builds and registers the actor; null when it cannot be built.
  virtual Actor* CreateActor(const ActorInfo& info, engine::Transform* parent) = 0;

  // --- resources ---------------------------------------------------------------------------------
  virtual engine::Routine LoadActorAssetsAsync(ActorData data);
  virtual std::shared_ptr<ActorAssets> GetActorAssets(const ActorData& data);
  virtual engine::Routine LoadActorPerformanceAssetsAsync(std::shared_ptr<ActorAssets> assets, ActorData data);

  // --- presentation and HUD ----------------------------------------------------------------------
  // One place per enemy of the formation, by member index.
  virtual std::vector<engine::Vector3> MakeEnemyPositions(const std::vector<ActorInfo>& enemies, bool invert) = 0;
  virtual void CreateEnemyUI(Actor& enemy, int32_t position) = 0;

  static IInvokeEnemyBattle* Get() { return app::ServiceSlot<IInvokeEnemyBattle>::Get(); }
};

}  // namespace Battle::Skill::Effects
