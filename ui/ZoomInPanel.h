#pragma once
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "ui/QoWindow.h"

namespace BaseSystem::UI {

// A window that zooms and fades in on the shared curves of the UI settings asset, and plays
// them backwards when it closes. It ignores touches while it animates.
class ZoomInPanel : public QoWindow {
 public:
  engine::CanvasGroup* myCanvasGroup() const { return _myCanvasGroup.Get(); }
  const std::string& seClipName() const { return _seClipName; }
  void SetSeClipName(std::string name) { _seClipName = std::move(name); }

  // The longer of the two scale curves; the alpha curve is not counted.
  float animationTime() const override;

  static void DescribeFields(auto& f) {
    QoWindow::DescribeFields(f);
    f.Field("seClipName", &ZoomInPanel::_seClipName);
  }

 protected:
  void Awake() override;
  bool Process() override;
  void OnOpen() override;
  void OnClose() override;
  void OnAnimetionStart() override;
  void OnAnimetionEnd() override;

 private:
  engine::Ref<engine::CanvasGroup> _myCanvasGroup;
  std::string _seClipName = "SE_SYS_WINDOW2";
};

}  // namespace BaseSystem::UI
