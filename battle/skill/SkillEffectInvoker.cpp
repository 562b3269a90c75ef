/*
 * Brings the target up to date, then runs the conditions and the effect once for each object it
 * holds. The conditions take the weight by reference and can change it, so each object works on
 * its own copy. With a condition target the test is made on that target's objects instead, again
 * for each object of the main target.
 */
#include "battle/skill/SkillEffectInvoker.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/skill/ObjectCast.h"

namespace Battle::Skill {

namespace {

enum class Aggregate { All, Any };

// Room on the stack for the targets of one invocation; a skill reaching more makes a list.
constexpr std::size_t kFewTargets = 16;

// Calls `each` on the target's objects as they stand now, even when an application re-aims it.
template <class F>
void ForEachObject(const ISkillTarget& target, F&& each) {
  std::array<engine::Object*, kFewTargets> few;
  // A count above 16 tells that the array was too small, so the full list is taken instead.
  const std::size_t count = target.CopyObjects(few);
  if (count <= few.size()) {
    each(std::span<engine::Object* const>(few.data(), count));
  } else {
    const std::vector<engine::Object*> all = target.objects();
    each(std::span<engine::Object* const>(all));
  }
}

bool EvaluateCondition(ISkillEffectCondition& condition, engine::Object* owner,
                       std::span<engine::Object* const> objects, Aggregate aggregate, float& weight) {
  float best = weight;
  bool all = true;
  bool any = false;
  for (engine::Object* object : objects) {
    // Each test starts from the highest weight so far and a lower outcome is dropped: from 1.0, an
    // object that gives 0.5 leaves 1.0.
    float scratch = best;
    const bool result = condition.Evaluate(owner, object, scratch);
    all = all && result;
    any = any || result;
    best = std::max(best, scratch);
  }
  // With no objects, All passes and Any fails. The weight is written back only on a pass.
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
  ForEachObject(*target_, [&](std::span<engine::Object* const> objects) {
    // The call stands left of ||, so the remaining objects are still handled after one has
    // succeeded.
    for (engine::Object* object : objects) applied = Invoke(owner, object, weight) || applied;
  });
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
  // True means that the conditions passed, even with no effect set.
  return true;
}

bool SkillEffectInvoker::EvaluateConditions(engine::Object* owner, ISkillTarget* conditionTarget,
                                            const ConditionList& conditions, float& weight) {
  // Without a condition target the conditions are not looked at and the weight stays as given.
  if (!conditionTarget) return true;
  conditionTarget->Update(owner);
  bool passed = true;
  ForEachObject(*conditionTarget, [&](std::span<engine::Object* const> objects) {
    for (const auto& condition : conditions) {
      const Aggregate aggregate = condition->any() ? Aggregate::Any : Aggregate::All;
      // The first failing condition ends the walk. Earlier ones may have changed the weight by
      // then, so callers hand in a copy.
      if (!EvaluateCondition(*condition, owner, objects, aggregate, weight)) {
        passed = false;
        return;
      }
    }
  });
  return passed;
}

}  // namespace Battle::Skill
