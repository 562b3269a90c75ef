#pragma once
// Counts an enemy's turns toward its special ability: one per turn end up to its maximum;
// using the ability empties it and skips the count of that turn's end. Disabled for actors
// without a charge.
#include <cstdint>

#include "battle/actors/ISpecialStates.h"
#include "foundation/behaviours/CachedBehaviour.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Battle {

namespace Skill {
class ISkill;
}

class SpecialCharger : public foundation::CachedBehaviour, public ISpecialCharger {
 public:
  static constexpr const char* kTypeName = "Battle.SpecialCharger";

  void Initialize(Actor* actor, bool withEvents) override;

  int32_t current() const { return _current.Value(); }
  void SetCurrent(int32_t value) { _current.SetValue(value); }
  int32_t max() const { return _max.Value(); }
  platform::reactive::Observable<int32_t> currentCharge() const { return _current.AsObservable(); }
  platform::reactive::Observable<int32_t> maxCharge() const { return _max.AsObservable(); }
  bool isCharged() const { return max() >= 1 && current() >= max(); }
  bool chargeable() const { return _chargeable; }

  void Reset();
  void OnEndTurn(int32_t turn, bool instant);
  void ChangeMaxChargeCount(int32_t changeCount);

 protected:
  void OnDestroy() override;

 private:
  void OnInvokeSkill(Skill::ISkill* skill, int32_t index);

  platform::reactive::ReactiveProperty<int32_t> _current{0};
  platform::reactive::ReactiveProperty<int32_t> _max{0};
  bool _chargeable = false;
  engine::Ref<Actor> actor_;
};

}  // namespace Battle
