#pragma once
// Every modal window of the battle screen: zooms and fades on the shared window curves, takes
// no touches (nor lets the turn interface take any) while it animates, and closes on a tap
// outside it or the back key.
#include <functional>

#include "battle/hud/BattleSinkButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/QoWindow.h"

namespace Battle::Hud {

class Window : public BaseSystem::UI::QoWindow {
 public:
  engine::Ref<engine::Button> outSideBG;
  engine::Ref<BattleSinkButton> closeButton;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool isCloseTouchOutSideBG = true;
  // Runs before a close caused by a tap outside.
  std::function<void()> onCancelCloseFromTouchOutside;

  // Called once by the window registry.
  virtual void Initialize();
  virtual void CancelAction(engine::Object* sender);
  void CloseTouchOutWindow();
  void SetCloseButtonActive(bool active);
  engine::RectTransform* cachedTransform();

  // The longer of the two scale curves; the alpha curve is not counted.
  float animationTime() const override;

  static void DescribeFields(auto& f) {
    BaseSystem::UI::QoWindow::DescribeFields(f);
    f.Field("outSideBG", &Window::outSideBG);
    f.Field("closeButton", &Window::closeButton);
    f.Field("canvasGroup", &Window::canvasGroup);
    f.Field("isCloseTouchOutSideBG", &Window::isCloseTouchOutSideBG);
  }

 protected:
  void Awake() override;
  bool Process() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  // Closed while the window animates, open again when it has finished.
  void SetTouchGates(bool open);

  engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace Battle::Hud
