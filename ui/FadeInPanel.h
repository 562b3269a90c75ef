#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/QoWindow.h"

namespace BaseSystem::UI {

// A window that fades its canvas group in on the shared fade-in curve and out on the fade-out
// curve of the UI settings asset, up to the group's alpha in its template.
class FadeInPanel : public QoWindow {
 public:
  engine::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }
  // The opacity of the open panel.
  float alphaLimit() const { return _alphaLimit; }

  // The fade-in curve while the open bit is set, the fade-out curve otherwise.
  virtual const engine::AnimationCurve& curve() const;
  float animationTime() const override;

  static void DescribeFields(auto& f) { QoWindow::DescribeFields(f); }

 protected:
  void Awake() override;
  bool Process() override;
  // Touches wait until the fade has ended.
  void OnAnimetionStart() override;
  void OnAnimetionEnd() override;

 private:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  float _alphaLimit = 1.0F;
};

}  // namespace BaseSystem::UI

namespace QoUI {
using BaseSystem::UI::FadeInPanel;
}  // namespace QoUI
