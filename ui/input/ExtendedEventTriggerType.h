#pragma once

namespace BaseSystem::CustomEvents {

// The event kinds an ExtendedEventTrigger entry can react to.
enum class ExtendedEventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  UpdateSelected = 8,
  Select = 9,
  Deselect = 10,
  Move = 11,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
  Submit = 15,
  Cancel = 16,
  PointerLongPress = 17,
  PointerRepeat = 18,
  PointerFlick = 19,
};

}  // namespace BaseSystem::CustomEvents
