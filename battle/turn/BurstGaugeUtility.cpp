/*
 * Turns gauge changes into effectors and feeds them to `BurstGauge::Apply`, at once or from
 * routines. Both `SetInterval` forms end in `Schedule`, a loop hosted by the `Scheduler` singleton
 * that waits, makes an effector for the battle time covered and applies it for as long as a
 * validity check holds. The routines refer to the gauge weakly, so a schedule ends once its gauge
 * is gone.
 */
#include "battle/turn/BurstGaugeUtility.h"

#include "battle/flow/BattleSettings.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/turn/effectors/BurstGaugeAttack.h"
#include "battle/turn/effectors/BurstGaugeConstant.h"
#include "battle/turn/effectors/BurstGaugeDamage.h"
#include "battle/turn/effectors/BurstGaugeTemporalAttenuation.h"
#include "engine/SceneObject.h"

namespace Battle::Burst {

void BurstGaugeUtility::AddConstant(BurstGauge* gauge, float value) {
  Effectors::BurstGaugeConstant effector(value);
  Apply(gauge, effector);
}

void BurstGaugeUtility::Apply(BurstGauge* gauge, IBurstGaugeEffector& effector) {
  if (gauge) gauge->Apply(effector);
}

void BurstGaugeUtility::Attack(BurstGauge* gauge, Actor* /*player*/, Actor* /*enemy*/, float /*damage*/) {
  Effectors::BurstGaugeAttack effector;
  Apply(gauge, effector);
}

void BurstGaugeUtility::Damage(BurstGauge* gauge, Actor* /*player*/, Actor* /*enemy*/, float /*damage*/) {
  Effectors::BurstGaugeDamage effector;
  Apply(gauge, effector);
}

void BurstGaugeUtility::Damage(BurstGauge* gauge, Actor* /*player*/, Actor* /*enemy*/, Skill::ISkill* /*skill*/) {
  if (gauge) gauge->Reset(false);
}

void BurstGaugeUtility::ScheduleTemporalAttenuation(const std::shared_ptr<BurstGauge>& gauge) {
  SetInterval(
      gauge, [](float time) { return std::make_unique<Effectors::BurstGaugeTemporalAttenuation>(time); }, 0.1f, -1,
      -1);
}

void BurstGaugeUtility::SetInterval(const std::shared_ptr<BurstGauge>& gauge, Activator activator, float delay,
                                    int minLevel, int maxLevel) {
  // The check lives as long as the routine; a shared pointer in it would keep the gauge alive too.
  // The first false ends the routine for good, so a level that returns to the range does not
  // resume it.
  std::weak_ptr<BurstGauge> weak = gauge;
  SetInterval(gauge, std::move(activator), delay, [weak, minLevel, maxLevel] {
    auto g = weak.lock();
    if (!g) return false;
    return (minLevel == -1 || g->Level() >= minLevel) && (maxLevel == -1 || g->Level() <= maxLevel);
  });
}

void BurstGaugeUtility::ScheduleChangeConstant(const std::shared_ptr<BurstGauge>& gauge, float value, float delay,
                                               float duration) {
  // Both lambdas need the same running total, so it is shared. With `delay` 0.5, `duration` 1 and
  // speed 1 the checks see 0, 0.5, 1 and 1.5, which makes three additions; at speed 2 they see 0,
  // 1 and 2, which makes two.
  auto total = std::make_shared<float>(0.0f);
  SetInterval(
      gauge,
      [total, value](float time) {
        *total += time;
        return std::make_unique<Effectors::BurstGaugeConstant>(value);
      },
      delay, [total, duration] { return *total <= duration; });
}

void BurstGaugeUtility::SetInterval(const std::shared_ptr<BurstGauge>& gauge, Activator activator, float delay,
                                    Validity validity) {
  if (!gauge || !activator) return;
  if (!Scheduler::InstanceExist()) Scheduler::Create(false);
  if (Scheduler* host = Scheduler::Instance())
    host->StartRoutine(Schedule(gauge, std::move(activator), delay, std::move(validity)));
}

void BurstGaugeUtility::CancelAllSchedules() {
  if (Scheduler* host = Scheduler::Instance()) host->StopAllRoutines();
}

engine::Routine BurstGaugeUtility::Schedule(std::weak_ptr<BurstGauge> gauge, Activator activator, float delay,
                                            Validity validity) {
  // Validity is tested before the wait, so a step already waiting still applies. An empty validity
  // sets no end of its own.
  while (!validity || validity()) {
    co_await WaitBattleTime(delay);
    // Locked only after the wait and released with each pass, so a waiting routine does not hold
    // the gauge.
    auto g = gauge.lock();
    if (!g) co_return;
    IBattleSettings* settings = BattleSettingsHolder::Instance();
    const float speed = settings ? settings->battleSpeed() : 1.0f;
    if (auto effector = activator(speed * delay)) g->Apply(*effector);
  }
}

namespace {
const engine::TypeRegistration<BurstGaugeUtility::Scheduler> schedulerType;
}  // namespace

}  // namespace Battle::Burst
