#pragma once
// Calls further enemies into the running battle: picks free formation slots on the owner's side,
// describes one new enemy per slot and hands each to a loader of its own, while the turn waits
// for it with a load-wait action.
#include <cstdint>
#include <vector>

#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/EnemyInvokeData.h"
#include "net/models/EntityMemberMonster.h"

namespace Battle::Skill::Effects {

class InvokeEnemy : public ActorSkillEffect {
 public:
  static constexpr int32_t kMaxEnemyIndex = 2;

  InvokeEnemy(std::vector<EnemyInvokeData> enemyInvokeData, int32_t invokeNum, bool useInvokerLevel);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

  // The level a summoned entry fights at: the entry's level scaled by its coefficient percentage,
  // truncated toward zero and held to the 32-bit range.
  static int32_t SummonLevel(const EnemyInvokeData& data);
  // The battle member record of an entry summoned into a slot, at the entry's summon level; its
  // member id (entry id + slot + 10000) is held to the 32-bit range.
  static Ostrel::Network::Models::EntityMemberMonster SummonedMember(const EnemyInvokeData& data, int32_t slot);

  const std::vector<EnemyInvokeData>& enemyInvokeData() const { return enemyInvokeData_; }
  int32_t invokeNum() const { return invokeNum_; }
  bool useInvokerLevel() const { return useInvokerLevel_; }

 private:
  std::vector<EnemyInvokeData> enemyInvokeData_;
  int32_t invokeNum_;
  bool useInvokerLevel_;
};

}  // namespace Battle::Skill::Effects
