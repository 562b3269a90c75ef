#pragma once
#include "engine/ui/CanvasGroup.h"
#include "ui/QoWindow.h"

namespace BaseSystem::UI {

// A window that fades its canvas group in on the shared fade-in curve and out on the fade-out
// curve of the UI settings asset.
class FadeInPanel : public QoWindow {
 public:
  engine::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }

  // The curve of the running direction.
  float animationTime() const override;

  static void DescribeFields(auto& f) { QoWindow::DescribeFields(f); }

 protected:
  void Awake() override;
  bool Process() override;

 private:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace BaseSystem::UI
