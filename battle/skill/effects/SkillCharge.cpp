/*
 * Serves two effect kinds, told apart by the charge target that the registration passes in. Apply
 * plays the buff sound, then either changes all slots by one amount or leaves the work to
 * ChargeByRate, which needs a separate amount for each slot. Only a flat change to the target's
 * own skills shows text and raises the cool-time event.
 */
#include "battle/skill/effects/SkillCharge.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/EffectSupport.h"
#include "battle/skill/effects/ISkillEffectPresentation.h"
#include "battle/turn/LinkSupportManager.h"

namespace Battle::Skill::Effects {

namespace {

// Cuts towards zero, so 2.9 becomes 2 and -2.9 becomes -2.
int32_t Trunc(float value) { return static_cast<int32_t>(value); }

}  // namespace

void SkillCharge::Apply(Actor& /*owner*/, Actor& target) {
  Support::PlaySE(SEIndex::SE_BTL_BUFF);
  switch (valueType_) {
    case ValueType::Power:
    case ValueType::Fixed: {
      const int32_t n = Trunc(variationValue_);
      // Link supports belong to their manager, so the target plays no part and gets no text or
      // event.
      if (chargeTarget_ == ChargeTarget::LinkSupport) {
        if (LinkSupportManager* links = LinkSupportManager::Instance()) links->ChangeCpAll(n);
        return;
      }
      if (ActorStatus* status = target.status()) status->ChangeCpAll(n);
      // A CP gain shows as a cool-time decrease.
      if (ISkillEffectPresentation* presentation = ISkillEffectPresentation::Get())
        presentation->GenerateCoolTimeChargeText(target, -n);
      // Listeners get the CP change with its own sign: for a gain of 3 the text gets -3 and the
      // event 3.
      if (ActorEvents* events = target.events()) events->onChargedCoolTime().Invoke(n);
      return;
    }
    case ValueType::Rate:
      ChargeByRate(target, false);
      return;
    case ValueType::MaxRate:
      ChargeByRate(target, true);
      return;
  }
}

// The value is a percentage here. At 50, a slot holding 3 of 8 CP changes by 1 when the current CP
// counts (1.5 cut) and by 4 when the maximum does. An empty slot gains nothing from a rate of its
// current CP.
void SkillCharge::ChargeByRate(Actor& target, bool ofMaximum) {
  const float rate = variationValue_ / 100.0f;
  if (chargeTarget_ == ChargeTarget::LinkSupport) {
    LinkSupportManager* links = LinkSupportManager::Instance();
    if (!links) return;
    for (int32_t i = 0; i < links->skillCount(); ++i)
      if (const SkillStatus* slot = links->GetSkillStatus(i))
        links->ChangeCp(i, Trunc(rate * static_cast<float>(ofMaximum ? slot->maxCp() : slot->cp())));
    return;
  }
  ActorStatus* status = target.status();
  if (!status) return;
  // Every slot, the burst slot included.
  for (int i = 0; i < status->skillCount(); ++i)
    if (const SkillStatus* slot = status->skill(i))
      status->ChangeCp(i, Trunc(rate * static_cast<float>(ofMaximum ? slot->maxCp() : slot->cp())));
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::AbilityCharge, [](const SkillEffectArgs& a) {
    return std::make_shared<SkillCharge>(a.valueType, a.value, SkillCharge::ChargeTarget::Ability);
  });
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::LinkSupportCharge, [](const SkillEffectArgs& a) {
    return std::make_shared<SkillCharge>(a.valueType, a.value, SkillCharge::ChargeTarget::LinkSupport);
  });
});

}  // namespace
}  // namespace Battle::Skill::Effects
