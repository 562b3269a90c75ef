#pragma once
#include "engine/Behaviour.h"

namespace engine {

// Base of the UI components: the notifications the canvas model sends to the components of
// an object.
class UIBehaviour : public Behaviour {
 public:
  // Enabled, woken and on an object active in the hierarchy.
  bool IsActive() const { return IsActiveAndEnabled(); }

  // The object's rect changed size (its own size, its anchors, or its parent's size).
  virtual void OnRectTransformDimensionsChange() {}
  // A canvas group at or above the object changed one of its switches.
  virtual void OnCanvasGroupChanged() {}

 protected:
  UIBehaviour() = default;
};

}  // namespace engine
