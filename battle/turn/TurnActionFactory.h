#pragma once
// Makes the turn action kinds for the turn engine: the character planner's actions, the blocks,
// the poison step and the special-state actions, and the enemy planner's actions.
#include "battle/turn/IEnemyTurnActionFactory.h"
#include "battle/turn/ITurnActionFactory.h"

namespace Battle {

class TurnActionFactory : public ITurnActionFactory, public IEnemyTurnActionFactory {
 public:
  std::shared_ptr<TurnAction> MakeActionBlock(TurnActionList actions, const TurnActionEvent& onActionChanged) override;
  std::shared_ptr<TurnAction> MakePoisonDamageAction(Actor* actor) override;
  std::shared_ptr<TurnAction> MakeActionImpossibilityAction(Actor* actor, StatusAilments ailment,
                                                            TurnActionOrder order) override;
  std::shared_ptr<TurnAction> MakeSingleAttackAction(Actor* actor, Actor* target) override;
  std::shared_ptr<TurnAction> MakeBurstSkillAction(Actor* actor) override;
  std::shared_ptr<TurnAction> MakeAbilityAction(Actor* actor, int32_t slot) override;
  std::shared_ptr<TurnAction> MakeLinkSupportAction(Actor* actor, std::string ownerName, int32_t index) override;
  std::shared_ptr<TurnAction> MakeSpecialTurnAction(const SpecialTurnAction& action) override;
  bool IsLongDownAction(const TurnAction& action) const override;

  std::shared_ptr<TurnAction> MakeSkillAction(Actor* actor, int32_t skillIndex, TurnActionOrder order,
                                              int32_t priority) override;
  std::shared_ptr<TurnAction> MakeWaitAndSeeAction(Actor* actor, TurnActionOrder order) override;
  std::shared_ptr<TurnAction> MakeLongDowningAction(Actor* actor, TurnActionOrder order, int32_t priority) override;

  // Puts a factory into both slots.
  static void Install();
  // Fills only the slots that are empty, so fakes installed first keep theirs.
  static void InstallMissing();
};

}  // namespace Battle
