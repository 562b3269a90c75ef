#include "battle/skill/SkillEffectSchedule.h"

namespace Battle::Skill {

void SkillEffectSchedule::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  if (!value) {
    onDisable.Invoke();
  }
}

void SkillEffectSchedule::Reset() {
  if (enabled_) onReset.Invoke();
}

std::shared_ptr<SkillEffectSchedule> SkillEffectSchedule::RecreateSchedule(Actor*) {
  auto copy = std::make_shared<SkillEffectSchedule>(effect_, repeat_);
  copy->SetEnabled(true);
  return copy;
}

}  // namespace Battle::Skill
