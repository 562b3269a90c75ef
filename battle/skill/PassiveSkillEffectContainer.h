#pragma once
// The passive skill effects that hold on one actor, one schedule each.
#include <memory>

#include "battle/actors/ReusingOrderedMap.h"
#include "battle/skill/ISkillEffect.h"
#include "battle/skill/SkillEffectSchedule.h"

namespace Battle::Skill {

class PassiveSkillEffectContainer {
 public:
  // False when the effect is already registered.
  bool Add(ISkillEffect* effect, std::shared_ptr<SkillEffectSchedule> schedule);
  // Removes the effect whatever schedule is given; false when it is not registered.
  bool Remove(ISkillEffect* effect, SkillEffectSchedule* schedule);
  bool TryGetSchedule(ISkillEffect* effect, std::shared_ptr<SkillEffectSchedule>& schedule) const;

 private:
  ReusingOrderedMap<ISkillEffect*, std::shared_ptr<SkillEffectSchedule>> effectSchedules_;
};

}  // namespace Battle::Skill
