#pragma once
// Calls further enemies into the running battle: picks free formation slots on the owner's side,
// describes one new enemy per slot and hands each to a loader of its own, while the turn waits
// for it with a load-wait action.
#include <cstdint>
#include <vector>

#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/EnemyInvokeData.h"

namespace Battle::Skill::Effects {

class InvokeEnemy : public ActorSkillEffect {
 public:
  static constexpr int32_t kMaxEnemyIndex = 2;

  InvokeEnemy(std::vector<EnemyInvokeData> enemyInvokeData, int32_t invokeNum, bool useInvokerLevel);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

  // The level a summoned entry fights at: the entry's level scaled by its coefficient percentage.
  static int32_t SummonLevel(const EnemyInvokeData& data);

  const std::vector<EnemyInvokeData>& enemyInvokeData() const { return enemyInvokeData_; }
  int32_t invokeNum() const { return invokeNum_; }
  bool useInvokerLevel() const { return useInvokerLevel_; }

 private:
  std::vector<EnemyInvokeData> enemyInvokeData_;
  int32_t invokeNum_;
  bool useInvokerLevel_;
};

}  // namespace Battle::Skill::Effects
