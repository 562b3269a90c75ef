#pragma once
#include "engine/Object.h"
#include "engine/animation/AnimationCurve.h"

namespace BaseSystem::UI {

// The UI settings asset: the curves shared by every window and button. Loaded once from the
// built-in resources and kept for the process.
class UIGlobalData : public engine::Object {
 public:
  static constexpr const char* PATH = "UIGlobalData";

  engine::AnimationCurve deiceEffectSize = engine::AnimationCurve::Linear(0, 0, 1, 2560);
  float decideEffectRPS = 1;
  engine::AnimationCurve commonBoardFadeInCurve = engine::AnimationCurve::EaseInOut(0, 0, 0.25F, 1);
  engine::AnimationCurve commonBoardFadeOutCurve = engine::AnimationCurve::EaseInOut(0, 1, 0.125F, 0);
  engine::AnimationCurve commonSinkCurve = engine::AnimationCurve::EaseInOut(0, 1, 0.16F, 0);
  engine::AnimationCurve commonScaleDownCurve = engine::AnimationCurve::EaseInOut(0, 1, 0.16F, 0.85F);
  engine::AnimationCurve zoomInPanelScaleX = engine::AnimationCurve::EaseInOut(0, 0, 0.2F, 1);
  engine::AnimationCurve zoomInPanelScaleY = engine::AnimationCurve::EaseInOut(0, 0, 0.2F, 1);
  engine::AnimationCurve zoomInPanelAlpha = engine::AnimationCurve::EaseInOut(0, 0, 0.2F, 1);

  // The loaded asset, cached after the first load. When the asset cannot be loaded (logged),
  // the defaults above serve instead, so windows still animate.
  static UIGlobalData* data();

  static void DescribeFields(auto& f) {
    f.Field("deiceEffectSize", &UIGlobalData::deiceEffectSize);
    f.Field("decideEffectRPS", &UIGlobalData::decideEffectRPS);
    f.Field("commonBoardFadeInCurve", &UIGlobalData::commonBoardFadeInCurve);
    f.Field("commonBoardFadeOutCurve", &UIGlobalData::commonBoardFadeOutCurve);
    f.Field("commonSinkCurve", &UIGlobalData::commonSinkCurve);
    f.Field("commonScaleDownCurve", &UIGlobalData::commonScaleDownCurve);
    f.Field("zoomInPanelScaleX", &UIGlobalData::zoomInPanelScaleX);
    f.Field("zoomInPanelScaleY", &UIGlobalData::zoomInPanelScaleY);
    f.Field("zoomInPanelAlpha", &UIGlobalData::zoomInPanelAlpha);
  }
};

}  // namespace BaseSystem::UI
