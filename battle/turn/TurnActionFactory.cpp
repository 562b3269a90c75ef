/*
 * Turns planners' requests into concrete actions, all allocated through MakeTurnAction and
 * returned as the base type. Some requests can't be met, such as an empty block or a burst without
 * its skill, and these give null, so callers must check before queueing. Special actions first
 * have their requested order mapped to a turn phase, which may depend on the sequence now playing.
 * One object can serve both the turn and the enemy service slot.
 */
#include "battle/turn/TurnActionFactory.h"

#include "battle/actors/Actor.h"
#include "battle/turn/AbilityAction.h"
#include "battle/turn/ActionBlock.h"
#include "battle/turn/ActionImpossibilityAction.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/ActivationAction.h"
#include "battle/turn/ActivationEndAction.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/BurstSkillAction.h"
#include "battle/turn/LinkSupportAction.h"
#include "battle/turn/LongDownAction.h"
#include "battle/turn/LongDownRecoveryAction.h"
#include "battle/turn/PoisonDamageAction.h"
#include "battle/turn/SingleAttackAction.h"
#include "battle/turn/SkillAction.h"
#include "battle/turn/TurnManager.h"
#include "battle/turn/WaitAndSeeAction.h"
#include "battle/turn/LongDowningAction.h"

namespace Battle {
namespace {

// The phase of the sequence now playing; with no turn manager or no current sequence it falls back
// to EnemyBeforeAction.
TurnActionOrder CurrentOrder() {
  TurnManager* turns = TurnManager::Instance();
  std::shared_ptr<TurnSequence> current = turns ? turns->current() : nullptr;
  return current ? current->order() : TurnActionOrder::EnemyBeforeAction;
}

TurnActionOrder OrderOf(SpecialTurnActionOrder order) {
  switch (order) {
    case SpecialTurnActionOrder::EnemyBeforeAction: return TurnActionOrder::EnemyBeforeAction;
    case SpecialTurnActionOrder::BeginEnemyAction: return TurnActionOrder::BeginEnemyAction;
    // Any other value means the phase being played, so the result depends on when the action is
    // made, not on the request alone.
    default: return CurrentOrder();
  }
}

}  // namespace

// Both slots share ownership of the same object.
void TurnActionFactory::Install() {
  auto factory = std::make_shared<TurnActionFactory>();
  app::ServiceSlot<ITurnActionFactory>::Set(factory);
  app::ServiceSlot<IEnemyTurnActionFactory>::Set(factory);
}

void TurnActionFactory::InstallMissing() {
  // Each slot is judged apart: with a fake in the turn slot only, turn is false and enemy true, so
  // the new factory goes into the enemy slot alone.
  bool turn = ITurnActionFactory::Get() == nullptr;
  bool enemy = IEnemyTurnActionFactory::Get() == nullptr;
  if (!turn && !enemy) return;
  auto factory = std::make_shared<TurnActionFactory>();
  if (turn) app::ServiceSlot<ITurnActionFactory>::Set(factory);
  if (enemy) app::ServiceSlot<IEnemyTurnActionFactory>::Set(factory);
}

// The slot isn't checked here: a caller must know it holds a skill, unlike in
// MakeSpecialTurnAction, which gives null for an empty one.
std::shared_ptr<TurnAction> TurnActionFactory::MakeSkillAction(Actor* actor, int32_t skillIndex, TurnActionOrder order,
                                                               int32_t priority) {
  return MakeTurnAction<SkillAction>(actor, skillIndex, order, priority);
}

std::shared_ptr<TurnAction> TurnActionFactory::MakeWaitAndSeeAction(Actor* actor, TurnActionOrder order) {
  return MakeTurnAction<WaitAndSeeAction>(actor, order);
}

std::shared_ptr<TurnAction> TurnActionFactory::MakeLongDowningAction(Actor* actor, TurnActionOrder order,
                                                                     int32_t priority) {
  return MakeTurnAction<LongDowningAction>(actor, order, priority);
}

std::shared_ptr<TurnAction> TurnActionFactory::MakeActionBlock(TurnActionList actions,
                                                               const TurnActionEvent& onActionChanged) {
  // A block is never made without actions; an empty plan gives null instead.
  if (actions.empty()) return nullptr;
  // The block raises the listeners as they are now; with none there is nothing to copy.
  if (onActionChanged.Empty()) return MakeTurnAction<ActionBlock>(std::move(actions));
  return MakeTurnAction<ActionBlock>(std::move(actions), onActionChanged);
}

std::shared_ptr<TurnAction> TurnActionFactory::MakePoisonDamageAction(Actor* actor) {
  return MakeTurnAction<PoisonDamageAction>(actor);
}

std::shared_ptr<TurnAction> TurnActionFactory::MakeActionImpossibilityAction(Actor* actor, StatusAilments ailment,
                                                                             TurnActionOrder order) {
  return MakeTurnAction<ActionImpossibilityAction>(actor, ailment, order);
}

std::shared_ptr<TurnAction> TurnActionFactory::MakeSingleAttackAction(Actor* actor, Actor* target) {
  return MakeTurnAction<SingleAttackAction>(actor, target);
}

std::shared_ptr<TurnAction> TurnActionFactory::MakeBurstSkillAction(Actor* actor) {
  // The burst skill is looked up like any other slot, with the enum value as its index.
  if (!actor || !ActionUtility::SkillData(*actor, static_cast<int32_t>(CharacterSkillType::Burst))) return nullptr;
  auto* gauge = Burst::BurstGauge::Of(actor->BurstGauge());
  // An actor without a gauge gets a burst turn count of 0 and still has its action.
  return MakeTurnAction<BurstSkillAction>(actor, gauge ? gauge->BurstTurnCount() : 0);
}

std::shared_ptr<TurnAction> TurnActionFactory::MakeAbilityAction(Actor* actor, int32_t slot) {
  // The same check as for a burst, on the slot the caller names.
  if (!actor || !ActionUtility::SkillData(*actor, slot)) return nullptr;
  return MakeTurnAction<AbilityAction>(actor, slot);
}

// The owner is named apart from the actor, so the string is taken by value and moved on rather
// than read from the actor.
std::shared_ptr<TurnAction> TurnActionFactory::MakeLinkSupportAction(Actor* actor, std::string ownerName, int32_t index) {
  return MakeTurnAction<LinkSupportAction>(actor, std::move(ownerName), index);
}

std::shared_ptr<TurnAction> TurnActionFactory::MakeSpecialTurnAction(const SpecialTurnAction& special) {
  Actor* actor = special.actor;
  if (!actor) return nullptr;
  const TurnActionOrder order = OrderOf(special.order);
  switch (special.kind) {
    case SpecialTurnActionKind::LongDown: return MakeTurnAction<LongDownAction>(actor, order, special.priority);
    case SpecialTurnActionKind::Activation: return MakeTurnAction<ActivationAction>(actor, order, special.priority);
    // This kind takes no priority, so special.priority has no effect on it.
    case SpecialTurnActionKind::ActivationEnd: return MakeTurnAction<ActivationEndAction>(actor, order);
    case SpecialTurnActionKind::LongDownRecovery:
      return MakeTurnAction<LongDownRecoveryAction>(actor, order, special.priority);
    case SpecialTurnActionKind::Skill:
      // SkillAction needs a slot that holds a skill, so an empty one is turned away before it is
      // built.
      if (!ActionUtility::SkillData(*actor, special.skillIndex)) return nullptr;
      return MakeTurnAction<SkillAction>(actor, special.skillIndex, order, special.priority);
  }
  // Reached only by a kind outside the cases above, as every case returns.
  return nullptr;
}

// Decided by the object's type, so changing an action's name, order or priority doesn't alter the
// answer.
bool TurnActionFactory::IsLongDownAction(const TurnAction& action) const {
  return dynamic_cast<const LongDownAction*>(&action) != nullptr;
}

}  // namespace Battle
