#pragma once
// Base of the triggers the actor skill builder makes: the record it was made from and the
// actor it watches, both set by the builder right after creation.
#include <functional>
#include <memory>

#include "battle/skill/SkillEffectTrigger.h"
#include "battle/skill/SkillEffectTriggerArgs.h"
#include "engine/Object.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

// Event sources copy their listeners before raising, so a handler may still be called after
// its owner was dropped inside the same raise; a guarded handler then does nothing.
template <class... A, class F>
std::function<void(A...)> GuardedBy(const std::shared_ptr<const int>& life, F f) {
  std::weak_ptr<const int> weak = life;
  return [weak, f = std::move(f)](A... a) {
    if (!weak.expired()) f(a...);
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
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace Battle::Skill
