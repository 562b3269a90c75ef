#include "battle/skill/SkillEffectInvoker.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/skill/ObjectCast.h"

namespace Battle::Skill {

namespace {

enum class Aggregate { All, Any };

bool EvaluateCondition(ISkillEffectCondition& condition, engine::Object* owner,
                       const std::vector<engine::Object*>& objects, Aggregate aggregate, float& weight) {
  float best = weight;
  bool all = true;
  bool any = false;
  for (engine::Object* object : objects) {
    float scratch = best;
    const bool result = condition.Evaluate(owner, object, scratch);
    all = all && result;
    any = any || result;
    best = std::max(best, scratch);
  }
  const bool passed = aggregate == Aggregate::All ? all : any;
  if (passed) weight = best;
  return passed;
}

}  // namespace

SkillEffectInvoker::SkillEffectInvoker(std::shared_ptr<ISkillEffect> effect, std::shared_ptr<ISkillTarget> target,
                                       ConditionList conditions, std::shared_ptr<ISkillTarget> conditionTarget)
    : effect_(std::move(effect)),
      target_(std::move(target)),
      conditions_(std::move(conditions)),
      conditionTarget_(std::move(conditionTarget)) {}

bool SkillEffectInvoker::Invoke(engine::Object* owner, float weight) {
  if (auto* actor = ObjectAs<Actor>(owner); actor && actor->IsCharacter()) actor->UpdateTarget();
  if (!target_) return false;
  target_->Update(owner);
  bool applied = false;
  for (engine::Object* object : target_->objects()) applied = Invoke(owner, object, weight) || applied;
  return applied;
}

bool SkillEffectInvoker::Invoke(engine::Object* owner, engine::Object* target, float weight) {
  float working = weight;
  if (!conditionTarget_) {
    for (const auto& condition : conditions_)
      if (!condition->Evaluate(owner, target, working)) return false;
  } else if (!EvaluateConditions(owner, conditionTarget_.get(), conditions_, working)) {
    return false;
  }
  if (effect_) effect_->Apply(owner, target, working);
  return true;
}

bool SkillEffectInvoker::EvaluateConditions(engine::Object* owner, ISkillTarget* conditionTarget,
                                            const ConditionList& conditions, float& weight) {
  if (!conditionTarget) return true;
  conditionTarget->Update(owner);
  const std::vector<engine::Object*> objects = conditionTarget->objects();
  for (const auto& condition : conditions) {
    const Aggregate aggregate = condition->any() ? Aggregate::Any : Aggregate::All;
    if (!EvaluateCondition(*condition, owner, objects, aggregate, weight)) return false;
  }
  return true;
}

}  // namespace Battle::Skill
