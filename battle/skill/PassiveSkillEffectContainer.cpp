/*
 * Keeps at most one schedule per effect, with the effect pointer as the key.
 */
#include "battle/skill/PassiveSkillEffectContainer.h"

namespace Battle::Skill {

bool PassiveSkillEffectContainer::Add(ISkillEffect* effect, std::shared_ptr<SkillEffectSchedule> schedule) {
  // The first schedule stays: adding the same effect again changes nothing and returns false.
  if (effectSchedules_.Contains(effect)) return false;
  effectSchedules_.Add(effect, std::move(schedule));
  return true;
}

// The schedule argument is ignored; the effect alone decides what is removed.
bool PassiveSkillEffectContainer::Remove(ISkillEffect* effect, SkillEffectSchedule*) {
  return effectSchedules_.Remove(effect);
}

bool PassiveSkillEffectContainer::TryGetSchedule(ISkillEffect* effect,
                                                 std::shared_ptr<SkillEffectSchedule>& schedule) const {
  if (const auto* found = effectSchedules_.Find(effect)) {
    schedule = *found;
    return true;
  }
  // Cleared on a miss so that the caller is not left holding an earlier schedule.
  schedule = nullptr;
  return false;
}

}  // namespace Battle::Skill
