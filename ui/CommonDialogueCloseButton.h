#pragma once
#include "engine/Behaviour.h"

namespace OutGame {

// The corner close button of the dialog template: a press plays the cancel sound and closes
// the dialog it sits in.
class CommonDialogueCloseButton : public engine::Behaviour {
 public:
  static constexpr const char* SE_NAME = "SE_SYS_CANCEL2";
  void OnPress();
  static void DescribeFields(auto&) {}
};

}  // namespace OutGame
