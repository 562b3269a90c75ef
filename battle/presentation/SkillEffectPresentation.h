#pragma once
// What the skill effects show through the battle's effect service: their applied-effect,
// no-effect and cool-time texts, the charge-gauge effect of the presentation settings, and the
// actors' passive skills. The effect manager owns it and installs it while it lives.
#include <string>
#include <vector>

#include "battle/skill/effects/ISkillEffectPresentation.h"

namespace Battle::Effect {

class EffectManager;

class SkillEffectPresentation : public Skill::Effects::ISkillEffectPresentation {
 public:
  explicit SkillEffectPresentation(EffectManager& manager) : manager_(manager) {}

  void GenerateNoEffectText(Actor& actor) override;
  void GenerateApplyEffectText(Actor& actor, const std::string& text, bool goodEffect,
                               Skill::ISkillEffect* effect) override;
  void GenerateCoolTimeChargeText(Actor& actor, int32_t amount) override;
  // Read afresh from the battle's presentation settings on every call; none before they load.
  const Skill::Effects::ChargeGaugeEffectSettings* performanceSettings() const override;
  std::string ModelRecipeName(Actor& actor) const override;
  // An ailment-form placement for a second, the template found by name in the settings.
  void MakeEffect(const std::string& templateName, Actor& actor, const engine::Vector3& offset,
                  const engine::Vector3& scale, bool useScale) override;
  std::vector<Skill::ISkill*> GetPassiveSkills(Actor& actor) override;
  bool HasPassiveSkillActionHeader(Actor& actor, Skill::ISkill* skill) override;

 private:
  EffectManager& manager_;
  mutable Skill::Effects::ChargeGaugeEffectSettings settings_;
};

}  // namespace Battle::Effect
