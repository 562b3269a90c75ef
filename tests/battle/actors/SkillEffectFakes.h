#pragma once
// Effects and schedules as the skill system hands them to an actor's status: a schedule's end
// unregisters its effect, as the scheduler does, and a stacked copy does the same.
#include <memory>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "battle/skill/effects/Parameter.h"
#include "battle/skill/effects/Passive.h"
#include "battle/skill/triggers/OnTurnCount.h"

namespace Battle::testing {

struct PlainEffect : Skill::ISkillEffect {
  float valueLowerLimit() const override { return 0.0f; }
  float valueUpperLimit() const override { return 0.0f; }
};

struct ParameterEffect : Skill::Effects::Parameter {
  explicit ParameterEffect(bool special = false)
      : Skill::Effects::Parameter(ActorParameterType::Attack, Skill::ValueType::Fixed, 0.0f, false, true, 0.0f,
                                  special) {}
};

struct PassiveEffect : Skill::Effects::Passive {
  PassiveEffect() : Skill::Effects::Passive(ActorParameterType::Attack, 0.0f) {}
};

class StatusSchedule : public Skill::SkillEffectSchedule {
 public:
  StatusSchedule(Skill::ISkillEffect* effect, Actor* owner, int32_t turns = -1)
      : SkillEffectSchedule(effect), owner_(owner) {
    if (turns >= 0) disableTriggers.push_back(std::make_shared<Skill::Triggers::OnTurnCount>(turns));
    onDisable.Add([this] {
      if (owner_)
        if (ActorStatus* status = owner_->status()) status->RemoveSkillEffect(this->effect(), this);
    });
  }
  std::shared_ptr<SkillEffectSchedule> RecreateSchedule(Actor* target) override {
    auto copy = std::make_shared<StatusSchedule>(effect(), target ? target : owner_.Get());
    copy->SetEnabled(true);
    return copy;
  }

 private:
  engine::Ref<Actor> owner_;
};

// Starts a schedule of the effect on the actor and registers it.
inline std::shared_ptr<Skill::SkillEffectSchedule> Apply(Actor* actor, Skill::ISkillEffect* effect,
                                                         int32_t turns = -1) {
  auto schedule = std::make_shared<StatusSchedule>(effect, actor, turns);
  schedule->SetEnabled(true);
  actor->status()->AddSkillEffect(effect, schedule);
  return schedule;
}

}  // namespace Battle::testing
