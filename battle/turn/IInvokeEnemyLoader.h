#pragma once
// What the summon presentation needs of the loader a summoning effect places in the scene as
// "InvokeEnemyLoader" followed by the slot number.
namespace engine {
class Transform;
}

namespace Battle {

class Actor;

class IInvokeEnemyLoader {
 public:
  virtual ~IInvokeEnemyLoader() = default;
  virtual bool alreadyLoaded() const = 0;
  // The load ended without an enemy: the wait for it is over.
  virtual bool failed() const { return false; }
  // The summoned enemy, once it exists.
  virtual Actor* newActor() const { return nullptr; }
  // Lays out the enemy formation; the new enemy's place.
  virtual engine::Transform* UpdateEnemyPositions() = 0;
};

}  // namespace Battle
