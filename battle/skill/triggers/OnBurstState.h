#pragma once
// Fires on every burst start of the actor's gauge, or once when its level drops out of burst.
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"
#include "battle/turn/BurstGauge.h"

namespace Battle::Skill::Triggers {

class OnBurstState : public ActorSkillEffectTrigger {
 public:
  explicit OnBurstState(bool start) : start_(start) {}
  ~OnBurstState() override { OnSetEnabled(false); }

  bool start() const { return start_; }
  void OnLevelChange(int32_t oldLevel, int32_t newLevel);

 protected:
  void OnSetEnabled(bool value) override;

 private:
  Burst::BurstGauge* Gauge() const;
  std::function<bool()> WhileGauge(Burst::BurstGauge* gauge) const;

  bool start_;
  EventLink<Burst::BurstGauge::BurstGaugeBurstStartEvent> started_;
  EventLink<Burst::BurstGauge::BurstGaugeLevelChangedEvent> levelChanged_;
};

}  // namespace Battle::Skill::Triggers
