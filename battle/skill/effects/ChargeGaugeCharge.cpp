/*
 * Raises or lowers the target's special charge once a success roll passes, then presents the
 * result. A gain shows only its text; a reduction adds the debuff sound and a visual effect. The
 * charge is changed before any presentation, so missing presentation services or settings do not
 * undo it.
 */
#include "battle/skill/effects/ChargeGaugeCharge.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/SpecialCharger.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/EffectSupport.h"
#include "battle/skill/effects/ISkillEffectPresentation.h"
#include "battle/turn/ActionText.h"
#include "engine/Debug.h"

namespace Battle::Skill::Effects {

void ChargeGaugeCharge::Apply(Actor& owner, Actor& target) {
  if (!BattleCalculator::AddSpecialChargeBalk(owner, target, applySuccessOdds())) {
    FailedEffectAction(&target);
    return;
  }
  // Counted only after a passed roll, for gains as well as reductions, and even if the target has
  // no charger.
  if (ActorStatus* status = target.status()) ++status->specialChargeBalkCount;
  // The cast drops the fraction towards zero and the clamp keeps the gauge within 0 and its
  // maximum: 40 with -12.7 becomes 28, and 95 of 100 with 10 becomes 100.
  if (auto* charger = target.GetComponent<SpecialCharger>())
    charger->SetCurrent(std::clamp(charger->current() + static_cast<int32_t>(variationValue_), 0, charger->max()));
  // A variation of exactly zero counts as good and gets the up arrow.
  const bool good = variationValue_ >= 0.0f;
  ISkillEffectPresentation* presentation = ISkillEffectPresentation::Get();
  if (presentation)
    presentation->GenerateApplyEffectText(owner, ActionText::Text(kTextLabel) + (good ? "↑" : "↓"), good, this);
  if (good) return;
  Support::PlaySE(SEIndex::SE_BTL_DEBUFF);
  MakeChargeEffect(target);
}

void ChargeGaugeCharge::MakeChargeEffect(Actor& target) {
  ISkillEffectPresentation* presentation = ISkillEffectPresentation::Get();
  if (!presentation) return;
  // Missing settings cost only the visual effect: the charge has been made.
  const ChargeGaugeEffectSettings* settings = presentation->performanceSettings();
  if (!settings || settings->chargeGaugeCharge.empty()) {
    engine::Debug::LogWarning("Charge gauge effect skipped: the performance settings lack its template");
    return;
  }
  engine::Vector3 scale{1.0f, 1.0f, 1.0f};
  bool useScale = false;
  const std::string model = presentation->ModelRecipeName(target);
  const auto& keys = settings->fixBuffEffectScaleKeyList;
  // The scale lists are parallel: a model's position in the key list is its position in the value
  // list.
  if (const auto it = std::find(keys.begin(), keys.end(), model); it != keys.end()) {
    const auto index = static_cast<size_t>(it - keys.begin());
    // A key without a matching value keeps scale 1 and leaves useScale false, as does a model that
    // is not listed.
    if (index < settings->fixBuffEffectScaleValueList.size()) {
      const float s = settings->fixBuffEffectScaleValueList[index];
      scale = engine::Vector3{s, s, s};
      useScale = true;
    }
  }
  presentation->MakeEffect(settings->chargeGaugeCharge, target, engine::Vector3{}, scale, useScale);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::ChargeGaugeCharge, [](const SkillEffectArgs& a) {
    return std::make_shared<ChargeGaugeCharge>(a.value, a.applySuccessOdds);
  });
});

}  // namespace
}  // namespace Battle::Skill::Effects
