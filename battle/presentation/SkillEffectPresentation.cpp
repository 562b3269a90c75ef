/*
 * Adapts the skill effects' presentation interface to the battle's own services. Texts go to the
 * effect manager, model names and effect placement to EffectUtility, and passive skill queries to
 * the actor's ActorActions component. The object's only own state is a settings copy that is
 * refilled on request.
 */
#include "battle/presentation/SkillEffectPresentation.h"

#include "battle/actors/Actor.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/EffectManager.h"
#include "battle/presentation/EffectUtility.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleResources.h"
#include "battle/skill/Skill.h"

namespace Battle::Effect {

void SkillEffectPresentation::GenerateNoEffectText(Actor& actor) { manager_.GenerateNoEffectText(&actor); }

// The skill effect argument is not used; the text looks the same whichever effect caused it.
void SkillEffectPresentation::GenerateApplyEffectText(Actor& actor, const std::string& text, bool goodEffect,
                                                      Skill::ISkillEffect*) {
  manager_.GenerateApplyEffectText(&actor, text, goodEffect, 0);
}

void SkillEffectPresentation::GenerateCoolTimeChargeText(Actor& actor, int32_t amount) {
  manager_.GenerateCoolTimeChargeText(&actor, amount);
}

// The result points at the mutable member settings_, so the next call overwrites what an earlier
// caller still holds. Null means that the assets or their settings are absent; a missing charge
// effect gives an empty name instead.
const Skill::Effects::ChargeGaugeEffectSettings* SkillEffectPresentation::performanceSettings() const {
  BattleAssets* assets = BattleResources::GetBattleAssets();
  const Presentation::PerformanceSettings* settings = assets ? assets->performanceSettings.Get() : nullptr;
  if (!settings) return nullptr;
  settings_.chargeGaugeCharge = settings->chargeGaugeCharge ? settings->chargeGaugeCharge->Name() : std::string();
  settings_.fixBuffEffectScaleKeyList = settings->fixBuffEffectScaleKeyList;
  settings_.fixBuffEffectScaleValueList = settings->fixBuffEffectScaleValueList;
  return &settings_;
}

std::string SkillEffectPresentation::ModelRecipeName(Actor& actor) const {
  return EffectUtility::ModelRecipeName(&actor);
}

void SkillEffectPresentation::MakeEffect(const std::string& templateName, Actor& actor, const engine::Vector3& offset,
                                         const engine::Vector3& scale, bool useScale) {
  EffectUtility::Make(EffectUtility::FindSettingsTemplate(templateName), &actor, offset, scale, 1.0f, false,
                      StatusAilments::None, false, false, false, useScale);
}

// Copied one by one because a vector of Skill pointers does not convert to one of ISkill pointers.
// An actor without ActorActions yields an empty list.
std::vector<Skill::ISkill*> SkillEffectPresentation::GetPassiveSkills(Actor& actor) {
  std::vector<Skill::ISkill*> skills;
  if (auto* actions = actor.GetComponent<ActorActions>())
    for (Skill::Skill* skill : actions->GetPassiveSkills()) skills.push_back(skill);
  return skills;
}

// The header lookup needs the concrete Skill, so a null skill or another ISkill implementation
// fails the cast and answers false, as does an actor without ActorActions.
bool SkillEffectPresentation::HasPassiveSkillActionHeader(Actor& actor, Skill::ISkill* skill) {
  auto* actions = actor.GetComponent<ActorActions>();
  auto* concrete = dynamic_cast<Skill::Skill*>(skill);
  return actions && concrete && actions->GetPassiveSkillActionHeader(concrete) != nullptr;
}

}  // namespace Battle::Effect
