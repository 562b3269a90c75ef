/*
 * Plays one tween in either direction to hide or show a panel, and blocks or restores its touches
 * from the tween's start and finish events.
 */
#include "battle/hud/TweenPanel.h"

#include "engine/SceneObject.h"

namespace Battle::Hud {

using sequencer::FTween;

void TweenPanel::SetTweenCallBackEvent(std::function<void(FTween*)> onPanelAnimationStart,
                                       std::function<void(FTween*)> onPanelAnimationEnd) {
  // Without a tween no callback is attached, and Show and Hide do nothing.
  if (!tween) return;
  engine::Ref<TweenPanel> self(this);
  if (onPanelAnimationStart) tween->onStarted.Add(std::move(onPanelAnimationStart));
  tween->onStarted.Add([self](FTween* t) {
    if (self && self->canvasGroup && t && t->style == FTween::PLAYSTYLE::FORWARD)
      self->canvasGroup->SetBlocksRaycasts(false);
  });
  if (onPanelAnimationEnd) tween->onFinished.Add(std::move(onPanelAnimationEnd));
  tween->onFinished.Add([self](FTween* t) {
    if (self && self->canvasGroup && t && t->style == FTween::PLAYSTYLE::REVERSE)
      self->canvasGroup->SetBlocksRaycasts(true);
  });
}

void TweenPanel::Show() {
  if (!tween) return;
  // The style has to be set before Play, because the handlers read it to tell showing from hiding.
  tween->style = FTween::PLAYSTYLE::REVERSE;
  tween->Play();
}

void TweenPanel::Hide() {
  if (!tween) return;
  tween->style = FTween::PLAYSTYLE::FORWARD;
  tween->Play();
}

ENGINE_REGISTER_TYPE(TweenPanel);

}  // namespace Battle::Hud
