/*
 * Holds the charge, the switch and the derived usable flag of a skill slot as reactive values.
 * Writes through SetCp and SetEnabled lead to UpdateActive, so active_ follows the other two and
 * has no public setter. The read-only getters and the observables are two views of the same three
 * properties.
 */
#pragma once
// One skill's slot: charge points counted up to the skill's cost, a switch effects can turn
// off, and whether the skill can be used now.
#include <cstdint>
#include <functional>

#include "battle/actors/IObservableSkillStatus.h"
#include "battle/actors/IReadOnlySkillStatus.h"
#include "data/battle/SkillData.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Battle {

class SkillStatus final : public IReadOnlySkillStatus, public IObservableSkillStatus {
 public:
  explicit SkillStatus(const SkillData& skill);
  SkillStatus(const SkillStatus&) = delete;
  SkillStatus& operator=(const SkillStatus&) = delete;

  int32_t maxCp() const override { return maxCp_; }
  int32_t cp() const override { return cp_.Value(); }
  bool enabled() const override { return enabled_.Value(); }
  bool active() const override { return active_.Value(); }
  platform::reactive::Observable<int32_t> observableCp() const override { return cp_.AsObservable(); }
  platform::reactive::Observable<bool> observableEnabled() const override { return enabled_.AsObservable(); }
  platform::reactive::Observable<bool> observableActive() const override { return active_.AsObservable(); }

  // Raw writes; the status clamps.
  void SetCp(int32_t value) { cp_.SetValue(value); }
  void SetEnabled(bool value) { enabled_.SetValue(value); }

  bool satisfyCost() const { return cp() >= maxCp_; }
  bool isAvailable() const { return enabled() && satisfyCost(); }

  // Replaceable handler: assigning another one drops the default, which calls UpdateActive.
  // OnChangedEnabled tolerates an empty one.
  std::function<void(bool)> onChangedEnabled;
  void OnChangedEnabled(bool value) {
    if (onChangedEnabled) onChangedEnabled(value);
  }

 private:
  void UpdateActive() { active_.SetValue(enabled() && satisfyCost()); }
  void OnCpForSound(int32_t value);

  int32_t maxCp_;
  // Starts at cost minus initialCost: cost 10 with initialCost 4 starts at 6, four points short.
  platform::reactive::ReactiveProperty<int32_t> cp_;
  platform::reactive::ReactiveProperty<bool> enabled_{true};
  platform::reactive::ReactiveProperty<bool> active_;
  // Whether the previous charge value reached maxCp_, so that only a rise from below it counts as
  // completing.
  bool wasCharged_ = true;
};

}  // namespace Battle
