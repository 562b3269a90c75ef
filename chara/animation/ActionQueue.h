#pragma once
// A first-in, first-out queue of timed steps: one action is active at a time, updated once per
// frame; when it reports that it is done, the next one starts in the same frame. An action added
// to an idle queue starts (and is first updated) inside AddAction.
#include <deque>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"

namespace Corvel {

class GameAction {
 public:
  virtual ~GameAction() = default;
  virtual void Activate() {}
  // True while the action still runs; by default it completes at its first update.
  virtual bool Update() { return false; }
  virtual void Kill() {}
};

class ActionQueue : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.ActionQueue";

  using Notification = std::function<void(GameAction& thisAction)>;

  // Queued actions, the active one not counted.
  int Count() const { return static_cast<int>(actions_.size()); }
  bool IsEmpty() const { return actions_.empty(); }
  bool HasActiveAction() const { return activeAction_ != nullptr; }
  GameAction* ActiveAction() const { return activeAction_.get(); }

  const Notification& OnCompleteNotification() const { return onCompleteNotification_; }
  void SetOnCompleteNotification(Notification handler) { onCompleteNotification_ = std::move(handler); }

  void AddAction(std::unique_ptr<GameAction> inAction);
  // Kills the active action; queued ones that never started are dropped without a call.
  void Clear();

 protected:
  void Awake() override;
  void Update() override { UpdateQueue(); }

 private:
  void UpdateQueue();
  void StartNextAction();
  // An action that clears or refills the queue from its own calls must outlive them.
  void Retire(std::unique_ptr<GameAction> action);

  std::deque<std::unique_ptr<GameAction>> actions_;
  std::unique_ptr<GameAction> activeAction_;
  Notification onCompleteNotification_;
  bool needsToStartNextAction_ = false;
  int depth_ = 0;
  std::vector<std::unique_ptr<GameAction>> retired_;
};

}  // namespace Corvel
