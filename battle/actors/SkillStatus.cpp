#include "battle/actors/SkillStatus.h"

#include "battle/actors/IActorBattleContext.h"
#include "battle/actors/IActorPresentation.h"

namespace Battle {

SkillStatus::SkillStatus(const SkillData& skill) : maxCp_(skill.cost), cp_(skill.cost - skill.initialCost) {
  onChangedEnabled = [this](bool) { UpdateActive(); };
  // The slot reacts to its own values ahead of every subscriber. At the start that is what
  // being told the current values would do: the slot is active when it is full, and a slot full
  // from the start has no charge to complete.
  UpdateActive();
  wasCharged_ = satisfyCost();
  cp_.React(
      [](void* self, const int32_t& value) {
        auto* status = static_cast<SkillStatus*>(self);
        status->UpdateActive();
        status->OnCpForSound(value);
      },
      this);
  enabled_.React(
      [](void* self, const bool& value) {
        auto* status = static_cast<SkillStatus*>(self);
        status->UpdateActive();
        status->OnChangedEnabled(value);
      },
      this);
}

void SkillStatus::OnCpForSound(int32_t value) {
  const bool charged = value >= maxCp_;
  const bool completed = charged && !wasCharged_;
  wasCharged_ = charged;
  if (!completed) return;
  IActorBattleContext* battle = IActorBattleContext::Get();
  if (!battle || battle->skillCTSEAlreadyDone()) return;
  battle->SetSkillCTSEAlreadyDone(true);
  if (IActorPresentation* presentation = IActorPresentation::Get()) presentation->PlaySE(SEIndex::SE_BTL_CT_END, true);
}

}  // namespace Battle
