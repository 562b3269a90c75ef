#pragma once
// Makes the turn action kinds for the turn engine: the character planner's actions, the blocks,
// the poison step and the special-state actions.
#include "battle/turn/ITurnActionFactory.h"

namespace Battle {

class TurnActionFactory : public ITurnActionFactory {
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

  // Puts a factory into the slot.
  static void Install();
};

}  // namespace Battle
