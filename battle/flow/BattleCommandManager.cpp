/*
 * Picks the battle's command worker in Awake, then forwards commands, filters and the enabled
 * state to it. While the worker reference is empty, as it is before Awake, these calls do nothing.
 */
#include "battle/flow/BattleCommandManager.h"

#include "battle/flow/BattleCommandInvoker.h"
#include "engine/SceneObject.h"

namespace Battle {

void BattleCommandManager::Awake() {
  Create(false, GetSceneObject());
  // The scene may bring its own worker; a serial invoker otherwise.
  CommandWorker* worker = GetComponent<CommandWorker>();
  // Added only when the lookup found none, so a worker the scene brought is not joined by a
  // second.
  if (!worker) worker = GetSceneObject()->AddComponent<BattleCommandInvoker>();
  worker_ = worker;
}

void BattleCommandManager::OnEnable() {
  if (worker_) worker_->SetEnabled(true);
}

void BattleCommandManager::OnDisable() {
  if (worker_) worker_->SetEnabled(false);
}

void BattleCommandManager::Post(const std::shared_ptr<Command>& command) {
  // Without a worker the command is dropped, and the caller gets no sign of it.
  if (worker_) worker_->Post(command);
}

void BattleCommandManager::AddFilter(ICommandFilter* filter) {
  if (worker_) worker_->AddFilter(filter);
}

void BattleCommandManager::RemoveFilter(ICommandFilter* filter) {
  if (worker_) worker_->RemoveFilter(filter);
}

void BattleCommandManager::AddFilter(std::function<bool(AttackCommand&)> predicate) {
  if (worker_) worker_->AddFilter<AttackCommand>(std::move(predicate));
}

void BattleCommandManager::AddFilter(std::function<bool(SkillCommand&)> predicate) {
  if (worker_) worker_->AddFilter<SkillCommand>(std::move(predicate));
}

}  // namespace Battle
