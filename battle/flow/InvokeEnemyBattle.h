#pragma once
// The running battle as a summon sees it: the battle manager's current round and actor parent,
// actors built as a round builds its enemies, the scene's position factory, the round's HUD and
// the battle's resource loads. The battle manager installs one while it exists.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/flow/BattleManager.h"
#include "battle/skill/effects/IInvokeEnemyBattle.h"

namespace Battle {

class InvokeEnemyBattle : public Skill::Effects::IInvokeEnemyBattle {
 public:
  explicit InvokeEnemyBattle(BattleManager* manager);

  // Installs one for the manager; Clear removes it again only when it is the manager's own.
  static void Install(BattleManager* manager);
  static void Clear(BattleManager* manager);

  const std::vector<ActorInfo>& roundEnemies() const override;
  void AddEnemy(const ActorInfo& info, int32_t enemyIndex) override;
  engine::Transform* actorParent() const override;
  Actor* CreateActor(const ActorInfo& info, engine::Transform* parent) override;

  engine::Routine LoadActorAssetsAsync(ActorData data) override;
  std::shared_ptr<ActorAssets> GetActorAssets(const ActorData& data) override;
  engine::Routine LoadActorPerformanceAssetsAsync(std::shared_ptr<ActorAssets> assets, ActorData data) override;

  std::vector<engine::Vector3> MakeEnemyPositions(const std::vector<ActorInfo>& enemies, bool invert) override;
  void CreateEnemyUI(Actor& enemy, int32_t position) override;

  BattleManager* manager() const { return manager_.Get(); }

 private:
  static engine::Routine LoadThroughBattleLoader(std::shared_ptr<std::map<int32_t, std::shared_ptr<ActorAssets>>> loaded,
                                                 ActorData data);

  engine::Ref<BattleManager> manager_;
  // The slot the last enemy was added at: the actor built next stands there.
  int32_t pendingIndex_ = -1;
  // Assets the battle's resource loader loaded whole (performance included), by member id.
  std::shared_ptr<std::map<int32_t, std::shared_ptr<ActorAssets>>> loaded_;
};

}  // namespace Battle
