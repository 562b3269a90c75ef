#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/QoWindow.h"

namespace BaseSystem::UI {

// A window that slides its anchored x or y along its own curve, and back along it when it
// closes. It finishes on the first step after its clock has passed the curve's end.
class SlidePanel : public QoWindow {
 public:
  const engine::AnimationCurve& slideCurve() const { return _SLIDE_CURVE; }
  void SetSlideCurve(engine::AnimationCurve curve) { _SLIDE_CURVE = std::move(curve); }
  bool isHorizontal() const { return _isHorizontal; }
  void SetIsHorizontal(bool v) { _isHorizontal = v; }

  float animationTime() const override;

  static void DescribeFields(auto& f) {
    QoWindow::DescribeFields(f);
    f.Field("_SLIDE_CURVE", &SlidePanel::_SLIDE_CURVE);
    f.Field("_isHorizontal", &SlidePanel::_isHorizontal);
  }

 protected:
  void Awake() override;
  bool Process() override;
  void OnAnimetionStart() override;
  void OnAnimetionEnd() override;

 private:
  engine::AnimationCurve _SLIDE_CURVE;
  bool _isHorizontal = false;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _rt;
};

}  // namespace BaseSystem::UI
