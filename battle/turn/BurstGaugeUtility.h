#pragma once
// Changes of burst gauges by effectors, at once or repeatedly over battle time. Every operation
// ignores a missing gauge.
#include <functional>
#include <memory>

#include "battle/turn/BurstGauge.h"
#include "battle/turn/IBurstGaugeEffector.h"
#include "engine/Routine.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {
class Actor;
}
namespace Battle::Skill {
class ISkill;
}

namespace Battle::Burst {

class BurstGaugeUtility {
 public:
  // Makes the effector of one step from the battle time it covers.
  using Activator = std::function<std::unique_ptr<IBurstGaugeEffector>(float time)>;
  using Validity = std::function<bool()>;

  // Hosts the scheduling routines; made on first use.
  class Scheduler : public foundation::SingletonBehaviour<Scheduler> {
   public:
    static constexpr const char* kTypeName = "Battle.Burst.BurstGaugeUtility.Scheduler";
  };

  static void AddConstant(BurstGauge* gauge, float value);
  static void Apply(BurstGauge* gauge, IBurstGaugeEffector& effector);
  static void Attack(BurstGauge* gauge, Actor* player, Actor* enemy, float damage);
  static void Damage(BurstGauge* gauge, Actor* player, Actor* enemy, float damage);
  // A burst skill's hit empties the gauge.
  static void Damage(BurstGauge* gauge, Actor* player, Actor* enemy, Skill::ISkill* skill);

  static void ScheduleTemporalAttenuation(const std::shared_ptr<BurstGauge>& gauge);
  // Applies while the gauge's level lies within minLevel..maxLevel (-1: unbounded).
  static void SetInterval(const std::shared_ptr<BurstGauge>& gauge, Activator activator, float delay, int minLevel,
                          int maxLevel);
  // Adds `value` every `delay` seconds until the time summed exceeds `duration`.
  static void ScheduleChangeConstant(const std::shared_ptr<BurstGauge>& gauge, float value, float delay,
                                     float duration);
  static void SetInterval(const std::shared_ptr<BurstGauge>& gauge, Activator activator, float delay,
                          Validity validity);
  static void CancelAllSchedules();

 private:
  static engine::Routine Schedule(std::weak_ptr<BurstGauge> gauge, Activator activator, float delay,
                                  Validity validity);
};

}  // namespace Battle::Burst
