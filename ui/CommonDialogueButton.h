#pragma once
#include "engine/Behaviour.h"

namespace Utility {

// Sits on each button template's root of the common dialog: a click answers with the button's
// place under the dialog's button root.
class CommonDialogueButton : public engine::Behaviour {
 public:
  void OnPress();
  static void DescribeFields(auto&) {}
};

}  // namespace Utility
