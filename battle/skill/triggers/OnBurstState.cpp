/*
 * Follows the actor's burst gauge through one of two links, chosen by start_. Burst starts fire
 * each time, while a fall in level is checked against the gauge's current state and drops its link
 * when it fires, so that mode must be enabled again to fire once more.
 */
#include "battle/skill/triggers/OnBurstState.h"

#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

Burst::BurstGauge* OnBurstState::Gauge() const {
  Actor* owner = actor.Get();
  return owner ? Burst::BurstGauge::Of(owner->BurstGauge()) : nullptr;
}

std::function<bool()> OnBurstState::WhileGauge(Burst::BurstGauge* gauge) const {
  // The gauge lives with its actor.
  return [owner = actor, gauge] {
    Actor* a = owner.Get();
    // The captured gauge is only compared, not dereferenced; if the actor now has another gauge,
    // the old one counts as gone.
    return a && Burst::BurstGauge::Of(a->BurstGauge()) == gauge;
  };
}

void OnBurstState::OnLevelChange(int32_t oldLevel, int32_t newLevel) {
  Burst::BurstGauge* gauge = Gauge();
  // A change from level 3 to 2 fires only if the gauge is no longer in burst; 2 to 3 never does.
  if (!gauge || newLevel >= oldLevel || gauge->IsBurst()) return;
  levelChanged_.Unlink();
  SendEvent();
}

void OnBurstState::OnSetEnabled(bool value) {
  started_.Unlink();
  levelChanged_.Unlink();
  if (!value) return;
  Burst::BurstGauge* gauge = Gauge();
  if (!gauge) return;
  if (start_) {
    started_.Link(gauge->onBurstStart(), Guard<Burst::BurstState*>([this](Burst::BurstState*) { SendEvent(); }), WhileGauge(gauge));
  } else {
    levelChanged_.Link(gauge->onLevelChange(),
                       Guard<int32_t, int32_t>([this](int32_t o, int32_t n) { OnLevelChange(o, n); }),
                       WhileGauge(gauge));
  }
}

}  // namespace Battle::Skill::Triggers
