#pragma once
// A command panel that slides on its tween: forward hides it, reverse shows it. It stops taking
// touches as soon as it starts hiding and takes them again once it has finished showing.
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "sequencer/FTween.h"

namespace Battle::Hud {

class TweenPanel : public engine::Behaviour {
 public:
  engine::Ref<sequencer::FTween> tween;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void SetTweenCallBackEvent(std::function<void(sequencer::FTween*)> onPanelAnimationStart,
                             std::function<void(sequencer::FTween*)> onPanelAnimationEnd);
  void Show();
  void Hide();

  static void DescribeFields(auto& f) {
    f.Field("tween", &TweenPanel::tween);
    f.Field("canvasGroup", &TweenPanel::canvasGroup);
  }
};

}  // namespace Battle::Hud
