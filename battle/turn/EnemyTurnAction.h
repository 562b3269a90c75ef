#pragma once
// An enemy's turn planner. In the enemy phase it plans one placeholder per moment at which the
// enemy may act; when a placeholder comes up, and at the phases that ask for trigger skills, it
// chooses the skill from the enemy's action table: trigger, condition, use count, weight and
// cooldown.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "battle/actors/SpecialState.h"
#include "data/battle/SkillData.h"
#include "battle/turn/ActorTurnAction.h"
#include "battle/turn/StackList.h"
#include "battle/turn/TurnActionOrder.h"
#include "engine/Object.h"
#include "platform/reactive/Subscription.h"

namespace Battle {

class SpecialAction;
class SpecialCharger;

class EnemyTurnAction : public ActorTurnAction {
 public:
  using TriggerType = SkillActionData::TriggerType;

  // The planner's state per skill.
  struct SkillActionInfo {
    std::shared_ptr<const SkillActionData> data;
    int32_t skillIndex = 0;
    int32_t count = 0;
    // The turn count when last chosen; 0 before.
    int32_t turn = 0;
    // The special ability used when the enemy's charge is full.
    bool charge = false;
    // 0 outside the activation state, 1 in it, allActivation in both.
    int32_t activation = 0;
    int32_t weight = 0;
    int32_t executeAfterCooldown = 0;
    int32_t coolDownStartTurn = 0;
  };
  using SkillActionInfos = std::vector<SkillActionInfo*>;

  static constexpr int32_t allActivation = 2;

  // Before its set-up it has no skill to answer with; asking for the before-action trigger
  // always counts its local turn.
  EnemyTurnAction() { SetAnswers(kCountedTrigger); }

  // Called once for every enemy when it is built; `skills` are its active skills by slot.
  void Initialize(const std::vector<SkillData>& skills);

  void GetTurnActions(TurnActionList& list) override;
  std::shared_ptr<TurnAction> GetSkillAction(TriggerType trigger) override;
  std::shared_ptr<TurnAction> CreateSkillAction(int32_t skillIndex) override;
  std::shared_ptr<TurnAction> CreateDummySkillAction(TriggerType trigger);
  static TurnActionOrder GetTurnActionOrder(TriggerType trigger);

  void OnChangeSpecialState(SpecialState state);

  // --- state --------------------------------------------------------------------------------
  int32_t localTurnCount() const { return localTurnCount_; }
  int32_t waitCount() const { return waitCount_; }
  int32_t addActionCount() const { return addActionCount_; }
  // The infos of one trigger in slot order; empty when no skill has it.
  std::vector<const SkillActionInfo*> TriggerSkills(TriggerType trigger) const;

 protected:
  void OnDestroy() override;

 private:
  // A choice's lists, kept on the choosing call's stack; each helper fills `out` (left empty
  // for none).
  using Picks = StackList<SkillActionInfo*, 8>;
  using PickSpan = std::span<SkillActionInfo* const>;
  // The choice among the trigger's skills, if the enemy may act; out of line, so the many
  // queries that end before it (a trigger without skills) set up neither its lists nor a frame.
  [[gnu::noinline]] std::shared_ptr<TurnAction> ChooseSkillAction(std::span<SkillActionInfo> infos,
                                                                  TriggerType trigger);
  void GetActiveHighPriorityConditionTypeSkills(PickSpan set, Picks& out);
  void GetActiveConditionTypeSkills(PickSpan set, Picks& out);
  std::shared_ptr<TurnAction> LotterySkillAction(PickSpan set, TriggerType trigger);
  bool PassesCooldown(const SkillActionInfo& info) const;
  bool IsSummoningSkill(int32_t skillIndex);
  bool IsAllAttackSkill(int32_t skillIndex);
  int32_t CurrentActivation();
  // The other enemies on this enemy's side that are alive with hp above 0.
  int32_t OtherLivingAllies();
  SpecialCharger* charger();
  // The enemy's special action component, asked at each plan: kept while it lives, found again
  // once it is gone, as a look-up would.
  SpecialAction* special();

  int32_t localTurnCount_ = 0;
  engine::Ref<SpecialCharger> charger_;
  engine::Ref<SpecialAction> special_;
  // Every skill's state in one list taken once per enemy, grouped by trigger in the triggers'
  // order and by slot within a group; the group of each trigger a turn asks for is kept by index.
  static constexpr size_t kTriggers = ActorTurnAction::kTriggers;
  static constexpr uint32_t kCountedTrigger = 1u << static_cast<uint32_t>(TriggerType::BeforeAction);
  struct Group {
    uint32_t begin = 0;
    uint32_t end = 0;
  };
  std::span<SkillActionInfo> TriggerGroup(TriggerType trigger);
  std::vector<SkillActionInfo> skillInfos_;
  std::array<Group, kTriggers> triggerGroups_{};
  platform::reactive::Subscription subscription_;
  int32_t addActionCount_ = 0;
  int32_t waitCount_ = 0;
};

}  // namespace Battle
