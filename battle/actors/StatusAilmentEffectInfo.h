#pragma once
#include <memory>

#include "battle/actors/StatusAilments.h"
#include "engine/Object.h"

namespace Battle {

class Actor;
namespace Skill {
class ISkillEffect;
class SkillEffectSchedule;
}  // namespace Skill

// What every ailment event carries: who caused it (none on removal), the one ailment, and the
// effect that added it with its schedule.
struct StatusAilmentEffectInfo {
  engine::Ref<Actor> invoker;
  StatusAilments status = StatusAilments::None;
  Skill::ISkillEffect* effect = nullptr;
  std::shared_ptr<Skill::SkillEffectSchedule> schedule;
};

}  // namespace Battle
