#pragma once
// Typed base of conditions: the untyped call passes only owners and targets of its types
// (absent objects stay absent).
#include "battle/skill/ISkillEffectCondition.h"
#include "engine/Object.h"

namespace Battle::Skill {

template <class TOwner, class TTarget>
class SkillEffectCondition : public ISkillEffectCondition {
 public:
  bool Evaluate(engine::Object* owner, engine::Object* target, float& weight) final {
    TOwner* o = owner ? dynamic_cast<TOwner*>(owner) : nullptr;
    TTarget* t = target ? dynamic_cast<TTarget*>(target) : nullptr;
    if ((owner && !o) || (target && !t)) return false;
    return Evaluate(o, t, weight);
  }
  virtual bool Evaluate(TOwner* owner, TTarget* target, float& weight) = 0;
};

}  // namespace Battle::Skill
