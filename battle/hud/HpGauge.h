#pragma once
// An actor's hit points as two overlapping sliders: the front one moves to the new value while
// the back one keeps the old, so the part lost or gained stays visible until the move ends.
#include <cstdint>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/behaviours/CachedBehaviour.h"
#include "platform/reactive/Subscription.h"
#include "sequencer/FTweenUISlider.h"

namespace Battle {
class ActorStatus;
}

namespace Battle::Hud {

class HpGauge : public foundation::CachedBehaviour {
 public:
  engine::Ref<sequencer::FTweenUISlider> back;
  engine::Ref<sequencer::FTweenUISlider> front;
  engine::Ref<engine::Text> currentHpText;
  engine::Ref<engine::SceneObject> backBloom;
  bool animationable = true;

  // Binds the gauge to `actorStatus`, ending the previous binding; with `isObserveHp` every hp
  // it reports is shown, the current one first.
  void Initialize(ActorStatus* actorStatus, bool isObserveHp);

  int32_t Hp() const { return currentHp; }
  void SetHp(int32_t value);
  int32_t MaxHp() const { return maxHp; }
  float Percent() const { return percent; }
  void SetPercent(float value);

  void Refresh(float from, float to);
  // Plays `slider` from `from` (or from where it stands while it still moves) to `to`, with
  // the given start and finish actions in place of the previous ones.
  static void Tween(sequencer::FTweenUISlider* slider, float from, float to,
                    sequencer::FTween::Callback::Handler onStarted, sequencer::FTween::Callback::Handler onFinished);

  static void DescribeFields(auto& f) {
    f.Field("back", &HpGauge::back);
    f.Field("front", &HpGauge::front);
    f.Field("currentHpText", &HpGauge::currentHpText);
    f.Field("backBloom", &HpGauge::backBloom);
    f.Field("animationable", &HpGauge::animationable);
  }

 protected:
  void OnDestroy() override { disposable.Dispose(); }

 private:
  int32_t currentHp = 0;
  int32_t maxHp = 0;
  float percent = 1;
  platform::reactive::Subscription disposable;
};

}  // namespace Battle::Hud
