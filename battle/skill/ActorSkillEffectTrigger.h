#pragma once
// Base of the triggers the actor skill builder makes: the record it was made from and the
// actor it watches, both set by the builder right after creation.
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/skill/SkillEffectTrigger.h"
#include "battle/skill/SkillEffectTriggerArgs.h"
#include "engine/Object.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

// A trigger's life as its handlers test it. A handler holds only a stamp of two numbers, so a
// handler over `this` still fits in std::function's own room and a link allocates nothing. The
// stamp's place is never freed; a place taken again gets a new generation, so an old stamp
// reads as gone. Engine thread only, like the rest of the battle.
class TriggerLife {
 public:
  class Stamp {
   public:
    bool alive() const { return (*generations_)[place_] == generation_; }

   private:
    friend class TriggerLife;
    uint32_t place_ = 0;
    uint32_t generation_ = 0;
  };

  TriggerLife();
  ~TriggerLife();
  TriggerLife(const TriggerLife&) = delete;
  TriggerLife& operator=(const TriggerLife&) = delete;

  Stamp stamp() const { return stamp_; }

 private:
  // Made at the first life and kept for the process: stamps may outlive every trigger.
  static inline std::vector<uint32_t>* generations_ = nullptr;
  static inline std::vector<uint32_t>* free_ = nullptr;

  Stamp stamp_;
};

// Event sources copy their listeners before raising, so a handler may still be called after
// its owner was dropped inside the same raise; a guarded handler then does nothing.
template <class... A, class F>
std::function<void(A...)> GuardedBy(const TriggerLife& life, F f) {
  return [stamp = life.stamp(), f = std::move(f)](A... a) {
    if (stamp.alive()) f(a...);
  };
}

class ISkillEffect;

class ActorSkillEffectTrigger : public SkillEffectTrigger {
 public:
  // A trigger that follows the effect being built takes it here; others ignore it.
  virtual void SetOpenEffect(ISkillEffect* /*effect*/) {}

  // With a `rate` above 0 an event passes only when a uniform draw in [0, 1] is not above it.
  void SendEvent() override;

  SkillEffectTriggerArgs args;
  engine::Ref<Actor> actor;

 protected:
  // A handler that does nothing once this trigger is gone (see GuardedBy).
  template <class... A, class F>
  std::function<void(A...)> Guard(F f) const {
    return GuardedBy<A...>(life_, std::move(f));
  }

 private:
  TriggerLife life_;
};

}  // namespace Battle::Skill
