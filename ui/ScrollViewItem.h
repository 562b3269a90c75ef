#pragma once
#include "engine/Behaviour.h"
#include "ui/ScrollContent.h"

namespace BaseSystem::UI {

// A list row: carries its bound item and hands its button's click to the list above it.
class ScrollViewItem : public engine::Behaviour {
 public:
  ScrollContent data;

  // Bound in the row template to the row's button.
  virtual void OnClick();
};

}  // namespace BaseSystem::UI
