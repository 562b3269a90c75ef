#include "battle/actors/SkillStatus.h"

#include "battle/actors/IActorBattleContext.h"
#include "battle/actors/IActorPresentation.h"

namespace Battle {

SkillStatus::SkillStatus(const SkillData& skill) : maxCp_(skill.cost), cp_(skill.cost - skill.initialCost) {
  onChangedEnabled = [this](bool) { UpdateActive(); };
  // The slot owns its properties, so these subscriptions end with it.
  cp_.Subscribe([this](int32_t) { UpdateActive(); });
  enabled_.Subscribe([this](bool value) {
    UpdateActive();
    OnChangedEnabled(value);
  });
  cp_.Subscribe([this](int32_t value) { OnCpForSound(value); });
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
