#pragma once
#include <functional>

#include "ui/ZoomInPanel.h"

namespace BaseSystem::UI {

// A zoom panel that closes itself: after its lifetime when it has one, else on the first frame
// with a key, mouse button or touch held. It stays Opening while shown, so its done callback
// runs once, at the end of its close animation.
class ModelessDialogue : public ZoomInPanel {
 public:
  float lifetime() const { return _LIFETIME; }
  void SetLifetime(float seconds) { _LIFETIME = seconds; }
  // Run when the dialogue decides to close, before its close animation starts.
  void SetOnClosing(std::function<void()> action) { _onClosing = std::move(action); }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("_LIFETIME", &ModelessDialogue::_LIFETIME);
  }

 protected:
  bool Process() override;

 private:
  float _LIFETIME = 0;
  float _elapsedTime = 0;
  bool _closing = false;
  std::function<void()> _onClosing;
};

}  // namespace BaseSystem::UI
