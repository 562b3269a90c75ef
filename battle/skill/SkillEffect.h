#pragma once
// Typed base of skill effects: the untyped application checks the owner and target types, lets
// the effect skip a target, rolls the owner's failure and only then runs the typed application.
#include "battle/skill/ISkillEffect.h"
#include "battle/skill/ObjectCast.h"

namespace Battle::Skill {

template <class TOwner, class TTarget>
class SkillEffect : public ISkillEffect {
 public:
  void Apply(engine::Object* owner, engine::Object* target, float weight) final {
    auto* o = ObjectAs<TOwner>(owner);
    auto* t = ObjectAs<TTarget>(target);
    if (!o || !t) return;
    if (CancelApply(*t)) return;
    if (IsFailedEffect(owner)) {
      FailedEffectAction(target);
      return;
    }
    Apply(*o, *t, weight);
  }

  virtual void Apply(TOwner& owner, TTarget& target, float weight) = 0;
  // True when the effect must not touch this target at all.
  virtual bool CancelApply(TTarget& target) = 0;
  bool IsFailedEffect(engine::Object* owner) override = 0;
  void FailedEffectAction(engine::Object* target) override = 0;
  float valueLowerLimit() const override = 0;
  float valueUpperLimit() const override = 0;
};

}  // namespace Battle::Skill
