#pragma once
// Fires when the actor's link aid starts (or finishes).
#include "battle/actors/ActorEvents.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"

namespace Battle::Skill::Triggers {

class OnLinkAid : public ActorSkillEffectTrigger {
 public:
  explicit OnLinkAid(bool start) : start_(start) {}
  ~OnLinkAid() override { OnSetEnabled(false); }

  bool start() const { return start_; }

 protected:
  void OnSetEnabled(bool value) override;

 private:
  bool start_;
  EventLink<ActorEvents::Event> link_;
};

}  // namespace Battle::Skill::Triggers
