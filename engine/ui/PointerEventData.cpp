/*
 * Keeps the press history of a pointer, finds the cameras behind its raycasts and formats its
 * state as text. Both cameras come from the raycaster stored in the matching raycast result, and
 * are null without one.
 */
#include "engine/ui/PointerEventData.h"

#include <cstdio>
#include <sstream>

#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {

std::string Name(const SceneObject* o) { return o ? o->Name() : std::string("Null"); }
std::string Bool(bool b) { return b ? "True" : "False"; }
std::string Vec(const Vector2& v) {
  // One decimal each, so (3, 4.5) prints as (3.0, 4.5); snprintf cuts anything longer than the
  // buffer.
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
  return buf;
}

}  // namespace

void PointerEventData::SetPointerPress(SceneObject* o) {
  // Setting the same object again must not overwrite the last press with the current one.
  if (pointerPress_.Get() == o) return;
  // The previous value moves over even when it is null: setting A, null and then B leaves the last
  // press null.
  lastPress_ = pointerPress_;
  pointerPress_ = o;
}

Camera* PointerEventData::EnterEventCamera() const {
  GraphicRaycaster* module = pointerCurrentRaycast_.module.Get();
  return module ? module->EventCamera() : nullptr;
}

Camera* PointerEventData::PressEventCamera() const {
  GraphicRaycaster* module = pointerPressRaycast_.module.Get();
  return module ? module->EventCamera() : nullptr;
}

std::string PointerEventData::ToString() const {
  std::ostringstream out;
  out << "<b>Position</b>: " << Vec(position_) << "\n"
      << "<b>delta</b>: " << Vec(delta_) << "\n"
      << "<b>eligibleForClick</b>: " << Bool(eligibleForClick_) << "\n"
      << "<b>pointerEnter</b>: " << Name(PointerEnter()) << "\n"
      << "<b>pointerPress</b>: " << Name(PointerPress()) << "\n"
      << "<b>lastPointerPress</b>: " << Name(LastPress()) << "\n"
      << "<b>pointerDrag</b>: " << Name(PointerDrag()) << "\n"
      << "<b>Use Drag Threshold</b>: " << Bool(useDragThreshold_) << "\n"
      << "<b>Current Raycast:</b>\n"
      << pointerCurrentRaycast_.ToString() << "\n"
      << "<b>Press Raycast:</b>\n"
      << pointerPressRaycast_.ToString() << "\n";
  return out.str();
}

}  // namespace engine
