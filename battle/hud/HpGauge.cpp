/*
 * Turns hit points into a fraction of the maximum and moves two sliders to it. SetHp and
 * SetPercent both go through Refresh, which either sets both sliders at once or tweens the front
 * one and lets the back one catch up when the tween finishes. percent holds the last target, so it
 * is updated only after Refresh has had it as the starting point.
 */
#include "battle/hud/HpGauge.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/actors/ActorStatus.h"
#include "engine/math/Mathf.h"
#include "platform/text/CompositeFormat.h"

namespace Battle::Hud {

void HpGauge::Initialize(ActorStatus* actorStatus, bool isObserveHp) {
  disposable.Dispose();
  disposable = {};
  if (!actorStatus) return;
  // SetHp divides by maxHp, so it has to be stored first. It is read only here; a later change of
  // the maximum needs another Initialize.
  maxHp = actorStatus->maxHp();
  SetHp(std::max(0, actorStatus->hp()));
  if (isObserveHp) {
    engine::Ref<HpGauge> self(this);
    disposable = actorStatus->observableHp().Subscribe([self](int32_t hp) {
      if (self) self->SetHp(hp);
    });
    disposable.AddTo(this);
  }
}

void HpGauge::SetHp(int32_t value) {
  // A maximum of 0 or less has nothing to divide by: the gauge shows empty and 0.
  currentHp = maxHp > 0 ? std::clamp(value, 0, maxHp) : 0;
  // With a maximum of 200, a value of 50 gives 0.25, and 250 is clamped to 200 and gives 1.
  const float to = maxHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(maxHp) : 0.0F;
  Refresh(percent, to);
  percent = to;
  if (currentHpText) currentHpText->SetText(platform::text::FormatOrUnchanged("{0:#,0}", std::to_array({platform::text::FormatArg(currentHp)})));
}

void HpGauge::SetPercent(float value) {
  Refresh(percent, value);
  percent = value;
}

void HpGauge::Refresh(float from, float to) {
  if (engine::Mathf::Approximately(from, to) || !animationable) {
    if (front) {
      front->Stop();
      front->SetValue(to);
    }
    if (back) back->SetValue(to);
    return;
  }
  if (!front) return;
  engine::Ref<HpGauge> self(this);
  Tween(
      front.Get(), from, to,
      [self](sequencer::FTween*) {
        if (self && self->backBloom) self->backBloom->SetActive(true);
      },
      [self](sequencer::FTween*) {
        if (!self) return;
        if (self->back && self->front) self->back->SetValue(self->front->value());
        if (self->backBloom) self->backBloom->SetActive(false);
        // A resting gauge costs its frame nothing; the next move switches the tween on again.
        if (self->front) self->front->SetEnabled(false);
      });
}

void HpGauge::Tween(sequencer::FTweenUISlider* slider, float from, float to,
                    sequencer::FTween::Callback::Handler onStarted, sequencer::FTween::Callback::Handler onFinished) {
  if (!slider) return;
  // A move from 1 to 0.5 that is interrupted at 0.7 goes on from 0.7, so the slider does not jump
  // to 0.5 first.
  if (slider->isPlaying()) from = slider->value();
  slider->from = from;
  slider->to = to;
  slider->onStarted = sequencer::FTween::Callback();
  slider->onStarted.Add(std::move(onStarted));
  slider->onFinished = sequencer::FTween::Callback();
  slider->onFinished.Add(std::move(onFinished));
  slider->SetEnabled(true);
  slider->Play();
}

ENGINE_REGISTER_TYPE(HpGauge);

}  // namespace Battle::Hud
