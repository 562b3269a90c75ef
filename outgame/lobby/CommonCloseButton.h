#pragma once
#include "ui/SinkButton.h"

namespace OutGame {

// The close button inside a lobby window: a press sounds the cancel and closes the nearest
// window on its own object or above it.
class CommonCloseButton : public BaseSystem::UI::SinkButton {
 public:
  static constexpr const char* SE_NAME = "SE_SYS_CANCEL2";

  void OnClick();

  static void DescribeFields(auto& f) { SinkButton::DescribeFields(f); }

 protected:
  void Awake() override;
  void FireTrigger() override;
};

}  // namespace OutGame
