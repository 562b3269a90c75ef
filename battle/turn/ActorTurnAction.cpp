/*
 * Gathers one actor's planned actions in a buffer and hands them to the turn's list.
 * BeginTurnAction opens a plan, the Add methods fill it, and EndTurnAction freezes it and appends
 * it to the caller's list. Within the same turn sequence the frozen plan is kept, so a second
 * round of calls adds nothing new and yields the same actions.
 */
#include "battle/turn/ActorTurnAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/turn/TurnManager.h"
#include "engine/SceneObject.h"
#include "foundation/utility/Random.h"

namespace Battle {

ActorTurnAction* ActorTurnAction::Of(Actor* actor) {
  if (!actor || !actor->GetSceneObject()) return nullptr;
  return actor->GetSceneObject()->GetComponent<ActorTurnAction>();
}

void ActorTurnAction::GetBurstChargeAction(Actor* /*target*/, TurnActionList& /*list*/) {}
void ActorTurnAction::ReserveSkill(int32_t /*skillType*/, bool /*on*/) {}
void ActorTurnAction::ReserveLinkSupport(int32_t /*index*/, bool /*on*/) {}
std::shared_ptr<TurnAction> ActorTurnAction::CreateSkillAction(int32_t /*skillIndex*/) { return nullptr; }
std::shared_ptr<TurnAction> ActorTurnAction::GetSkillAction(SkillActionData::TriggerType /*trigger*/) {
  return nullptr;
}

void ActorTurnAction::BeginTurnAction(TurnActionList& list) {
  TurnManager* manager = TurnManager::Instance();
  std::shared_ptr<TurnSequence> live = manager ? manager->current() : nullptr;
  // A frozen plan survives only while the same sequence is live. The separate test for no live
  // sequence is needed because two null pointers would compare equal and keep an old plan.
  if (!planFrozen_ || current_.lock() != live || !live) {
    current_.reset();
    planFrozen_ = false;
    currentTurnActions_.clear();
  }
  // Kept as a plain pointer until EndTurnAction, so the caller's list must outlive the pair of
  // calls.
  result_ = &list;
}

void ActorTurnAction::EndTurnAction() {
  TurnManager* manager = TurnManager::Instance();
  current_ = manager ? manager->current() : nullptr;
  planFrozen_ = true;
  if (result_) result_->insert(result_->end(), currentTurnActions_.begin(), currentTurnActions_.end());
  result_ = nullptr;
}

void ActorTurnAction::Clear() {
  if (!planFrozen_) currentTurnActions_.clear();
}

void ActorTurnAction::AddTurnAction(std::shared_ptr<TurnAction> action) {
  if (!planFrozen_ && action) currentTurnActions_.push_back(std::move(action));
}

void ActorTurnAction::AddTurnActions(const TurnActionList& actions) {
  if (planFrozen_) return;
  for (const auto& a : actions)
    if (a) currentTurnActions_.push_back(a);
}

void ActorTurnAction::AddSkillAction(const std::function<bool(const SkillData&)>& predicate) {
  if (planFrozen_) return;
  ActorStatus* skills = status();
  Actor* self = actor();
  if (!skills || !self) return;
  std::vector<int32_t> indices;
  std::vector<int32_t> weights;
  const auto& data = self->Skills();
  for (int32_t i = 0; i < skills->skillCount(); ++i) {
    SkillStatus* slot = skills->skill(i);
    if (!slot || !slot->enabled() || static_cast<size_t>(i) >= data.size()) continue;
    if (predicate && !predicate(data[static_cast<size_t>(i)])) continue;
    indices.push_back(i);
    weights.push_back(data[static_cast<size_t>(i)].weight);
  }
  if (indices.empty()) return;
  // The pick is a position among the candidates, not a skill index: with skills 0, 2 and 3
  // eligible, a pick of 1 creates the action of skill 2.
  const int32_t picked = Utility::Random::PickUp(weights);
  if (picked < 0 || static_cast<size_t>(picked) >= indices.size()) return;
  if (auto action = CreateSkillAction(indices[static_cast<size_t>(picked)])) currentTurnActions_.push_back(std::move(action));
}

}  // namespace Battle
