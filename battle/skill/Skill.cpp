/*
 * Runs a skill by handing its owner and weight to its invokers in list order, stopping at the
 * first that returns false.
 */
#include "battle/skill/Skill.h"

namespace Battle::Skill {

Skill::Skill(engine::Object* owner, std::shared_ptr<ISkillTarget> target,
             std::vector<std::shared_ptr<ISkillEffectInvoker>> invokers,
             std::shared_ptr<ActorSkillInvokeTrigger> skillInvokeTrigger)
    : owner_(owner),
      target_(std::move(target)),
      invokers_(std::move(invokers)),
      skillInvokeTrigger_(std::move(skillInvokeTrigger)) {}

std::vector<ISkillEffect*> Skill::effects() const {
  std::vector<ISkillEffect*> result;
  result.reserve(invokers_.size());
  for (const auto& invoker : invokers_) result.push_back(invoker->effect());
  return result;
}

int Skill::Invoke(float weight) {
  // With three invokers of which the second returns false, the result is 1 and the third is not
  // run.
  int count = 0;
  while (count < effectCount() && Invoke(count, weight)) ++count;
  return count;
}

bool Skill::Invoke(int index, float weight) {
  // The negated test refuses a NaN weight along with zero and negative ones.
  if (index < 0 || !(weight > 0.0f) || index >= effectCount()) return false;
  return invokers_[static_cast<size_t>(index)]->Invoke(owner_.Get(), weight);
}

std::vector<engine::Object*> Skill::targetObjects() const { return target_ ? target_->objects() : std::vector<engine::Object*>{}; }

void Skill::SetInvokeTriggerEvent(std::function<void()> onEvent) {
  if (!skillInvokeTrigger_) return;
  // The handler goes in before enabling, so a trigger that fires on being enabled finds it.
  skillInvokeTrigger_->AddOnEvent(std::move(onEvent));
  skillInvokeTrigger_->SetEnabled(true);
}

}  // namespace Battle::Skill
