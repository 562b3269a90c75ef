#pragma once
// What the effects of the catalogue need of the battle presentation while it lives elsewhere:
// the applied-effect, no-effect and cool-time fly texts, the charge-gauge effect of the
// performance settings, and the passive skills whose changes go unannounced. The presentation
// installs an implementation into the slot; without one the effects still change the battle
// and show nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "engine/math/Vector3.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {
class ISkill;
class ISkillEffect;
}  // namespace Battle::Skill

namespace Battle::Skill::Effects {

// The part of the battle's performance settings the gauge effects read.
struct ChargeGaugeEffectSettings {
  // Effect template spawned on a target whose charge is lowered; empty when the settings lack it.
  std::string chargeGaugeCharge;
  // Parallel lists: model recipe names and the fixed scale of buff effects on them.
  std::vector<std::string> fixBuffEffectScaleKeyList;
  std::vector<float> fixBuffEffectScaleValueList;
};

class ISkillEffectPresentation {
 public:
  virtual ~ISkillEffectPresentation() = default;

  virtual void GenerateNoEffectText(Actor& actor) = 0;
  virtual void GenerateApplyEffectText(Actor& actor, const std::string& text, bool goodEffect,
                                       ISkillEffect* effect) = 0;
  // A negative amount is a cool-time decrease.
  virtual void GenerateCoolTimeChargeText(Actor& actor, int32_t amount) = 0;

  // None while the battle's performance settings are not loaded.
  virtual const ChargeGaugeEffectSettings* performanceSettings() const = 0;
  virtual std::string ModelRecipeName(Actor& actor) const = 0;
  // Spawns an effect template on the actor (play time 1, no loop).
  virtual void MakeEffect(const std::string& templateName, Actor& actor, const engine::Vector3& offset,
                          const engine::Vector3& scale, bool useScale) = 0;

  virtual std::vector<ISkill*> GetPassiveSkills(Actor& actor) = 0;
  virtual bool HasPassiveSkillActionHeader(Actor& actor, ISkill* skill) = 0;

  static ISkillEffectPresentation* Get() { return app::ServiceSlot<ISkillEffectPresentation>::Get(); }
};

}  // namespace Battle::Skill::Effects
