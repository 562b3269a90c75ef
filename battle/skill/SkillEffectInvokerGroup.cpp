/*
 * Tests the group's conditions once, then invokes the members in order with the weight those
 * conditions leave.
 */
#include "battle/skill/SkillEffectInvokerGroup.h"

namespace Battle::Skill {

namespace {
std::vector<ISkillEffect*> EffectsOf(const std::vector<std::shared_ptr<ISkillEffectInvoker>>& invokers) {
  std::vector<ISkillEffect*> effects;
  effects.reserve(invokers.size());
  for (const auto& invoker : invokers) effects.push_back(invoker->effect());
  return effects;
}
}  // namespace

SkillEffectInvokerGroup::SkillEffectInvokerGroup(std::vector<std::shared_ptr<ISkillEffectInvoker>> invokers,
                                                 std::shared_ptr<ISkillTarget> target, ConditionList conditions)
    : invokers_(std::move(invokers)), own_({}), target_(std::move(target)), conditions_(std::move(conditions)) {}

ISkillEffect* SkillEffectInvokerGroup::effect() const {
  if (replaced_) return set_.get();
  // The list is made once and later calls reuse it; the pointer handed out leads into the group
  // and lives no longer than it.
  if (!ownListed_) {
    own_.SetEffects(EffectsOf(invokers_));
    ownListed_ = true;
  }
  return &own_;
}

bool SkillEffectInvokerGroup::Invoke(engine::Object* owner, float weight) {
  float working = weight;
  // Without a group target this passes and the weight stays as given.
  if (!SkillEffectInvoker::EvaluateConditions(owner, target_.get(), conditions_, working)) return false;
  bool applied = false;
  // Members still run after one has succeeded; the result tells whether at least one did.
  for (const auto& member : invokers_) applied = member->Invoke(owner, working) || applied;
  return applied;
}

}  // namespace Battle::Skill
