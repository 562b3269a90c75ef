#pragma once
#include <string>

#include "engine/ui/Button.h"

namespace ui {

// A button whose label can be set.
class TextButton : public engine::Button {
 public:
  // Sets the first text in the button's children.
  void SetText(std::string text);

  static void DescribeFields(auto& f) { engine::Button::DescribeFields(f); }
};

}  // namespace ui
