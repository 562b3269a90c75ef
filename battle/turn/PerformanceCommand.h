#pragma once
// The base of every queued presentation: its kind rank and the actor it is about.
#include "battle/turn/PerformanceOrder.h"
#include "engine/Object.h"

namespace Battle {

class Actor;

class PerformanceCommand {
 public:
  PerformanceCommand(PerformanceOrder order, Actor* actor);
  virtual ~PerformanceCommand() = default;
  PerformanceCommand(const PerformanceCommand&) = delete;
  PerformanceCommand& operator=(const PerformanceCommand&) = delete;

  virtual void Start() = 0;
  // True while the presentation is still running.
  virtual bool Update() = 0;

  PerformanceOrder order() const { return order_; }
  void SetOrder(PerformanceOrder order) { order_ = order; }
  Actor* actor() const { return actor_.Get(); }
  void SetActor(Actor* actor);

 private:
  PerformanceOrder order_;
  engine::Ref<Actor> actor_;
};

// Rank ascending, then member id ascending; a destroyed actor counts as member id 0.
class PerformanceCommandComparer {
 public:
  static int Compare(const PerformanceCommand& x, const PerformanceCommand& y);
};

// Waits the engine's frame time (not the battle speed) until `waitTime` has passed.
class TimedPerformanceCommand : public PerformanceCommand {
 public:
  TimedPerformanceCommand(PerformanceOrder order, Actor* actor, float waitTime);
  bool Update() override;
  float elapsedTime() const { return elapsedTime_; }
  float WaitTime() const { return waitTime_; }

 private:
  float elapsedTime_ = 0.0f;
  float waitTime_;
};

}  // namespace Battle
