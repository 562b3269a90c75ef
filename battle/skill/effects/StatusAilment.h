#pragma once
// Grants status ailments: a bad set is rolled flag by flag against the target's resistances, a
// good set goes on whole. Hate changes also move the target's hate parameter by the weight.
#include "battle/actors/StatusAilments.h"
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class StatusAilment : public ActorSkillEffect {
 public:
  StatusAilment(Battle::StatusAilments statusAilments, float weight, float applySuccessOdds, float valueLowerLimit,
                float valueUpperLimit)
      : ActorSkillEffect(applySuccessOdds, true, false),
        statusAilments_(statusAilments),
        weight_(weight),
        valueLowerLimit_(valueLowerLimit),
        valueUpperLimit_(valueUpperLimit) {}

  // The ailments it adds, one or several flags.
  Battle::StatusAilments statusAilments() const { return statusAilments_; }
  void SetStatusAilments(Battle::StatusAilments value) { statusAilments_ = value; }
  float weight() const { return weight_; }
  // Handed to the granted ailment's own skill, so its limits come from the granting effect.
  float valueLowerLimit() const override { return valueLowerLimit_; }
  float valueUpperLimit() const override { return valueUpperLimit_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;
  const StatusAilment* AsStatusAilment() const override { return this; }

 private:
  Battle::StatusAilments statusAilments_;
  float weight_;
  float valueLowerLimit_;
  float valueUpperLimit_;
};

}  // namespace Battle::Skill::Effects
