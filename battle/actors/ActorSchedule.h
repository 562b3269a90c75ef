#pragma once
// A repeating loop bound to an actor's timer: waits, calls its action with the actor, and
// decides whether to go on. Every start begins a new run with a fresh id, so a suspended loop
// of an older run ends without calling the action.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace Battle {

class Actor;
class ActorTimer;

using TimerAction = std::function<void(Actor*)>;

class ActorSchedule : public std::enable_shared_from_this<ActorSchedule> {
 public:
  ActorSchedule(ActorTimer* timer, TimerAction action);
  virtual ~ActorSchedule() = default;
  ActorSchedule(const ActorSchedule&) = delete;
  ActorSchedule& operator=(const ActorSchedule&) = delete;

  // False when already running, or when the timer cannot host it (gone or inactive).
  bool Start();
  // False when not running.
  bool Stop();
  bool Restart();
  bool enabled() const;
  void SetEnabled(bool value);

  Actor* actor() const { return actor_.Get(); }
  ActorTimer* timer() const { return timer_.Get(); }
  int32_t id() const { return id_; }

 protected:
  // One wait, as a routine of its own.
  virtual engine::Routine Wait() = 0;
  // After an action: true to go on.
  virtual bool Next() = 0;
  // At the start of every run.
  virtual void Reset() = 0;

 private:
  static engine::Routine Main(std::weak_ptr<ActorSchedule> self, int32_t id);

  engine::Ref<Actor> actor_;
  engine::Ref<ActorTimer> timer_;
  TimerAction action_;
  engine::RoutineHandle routine_;
  int32_t id_ = 0;
};

}  // namespace Battle
