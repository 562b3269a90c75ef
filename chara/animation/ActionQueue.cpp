/*
 * Drives the queue from two entrances, the frame update and AddAction on an idle queue, which both
 * go through UpdateQueue to start, update and complete the active action. Actions and the
 * completion handler may call back into the queue, so a depth count tracks nested calls and
 * finished actions are parked in a list until the outermost call ends.
 */
#include "chara/animation/ActionQueue.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ActionQueue);

void ActionQueue::Awake() {
  actions_.clear();
  activeAction_.reset();
  needsToStartNextAction_ = false;
}

void ActionQueue::AddAction(std::unique_ptr<GameAction> inAction) {
  if (!inAction) return;
  // The completion handler runs with no active action, so adding from there also starts one at
  // once: the oldest waiting, not necessarily the one just added.
  needsToStartNextAction_ = activeAction_ == nullptr;
  actions_.push_back(std::move(inAction));
  if (needsToStartNextAction_) UpdateQueue();
}

void ActionQueue::Clear() {
  ++depth_;
  if (activeAction_) {
    // Moved out before Kill, so a Clear made from inside Kill finds no active action and does not
    // kill it twice.
    std::unique_ptr<GameAction> killed = std::move(activeAction_);
    killed->Kill();
    Retire(std::move(killed));
  }
  actions_.clear();
  --depth_;
  if (depth_ == 0) retired_.clear();
}

void ActionQueue::UpdateQueue() {
  ++depth_;
  if (needsToStartNextAction_) StartNextAction();
  GameAction* running = activeAction_.get();
  // An action that cleared the queue from its own update is gone, not completed.
  if (running && !running->Update() && activeAction_.get() == running) {
    std::unique_ptr<GameAction> completed = std::move(activeAction_);
    if (onCompleteNotification_) {
      // Called through a copy, because the handler may replace the stored one while it is running.
      Notification handler = onCompleteNotification_;
      handler(*completed);
    }
    Retire(std::move(completed));
    // A handler that queued or started something meanwhile leaves its active action alone.
    if (!activeAction_) StartNextAction();
  }
  --depth_;
  if (depth_ == 0) retired_.clear();
}

void ActionQueue::StartNextAction() {
  needsToStartNextAction_ = false;
  if (actions_.empty()) {
    activeAction_.reset();
    return;
  }
  activeAction_ = std::move(actions_.front());
  actions_.pop_front();
  GameAction* started = activeAction_.get();
  ++depth_;
  started->Activate();
  --depth_;
}

void ActionQueue::Retire(std::unique_ptr<GameAction> action) {
  if (depth_ > 0)
    retired_.push_back(std::move(action));
}

}  // namespace Corvel
