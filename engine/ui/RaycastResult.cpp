/*
 * Tells whether a raycast hit has both its object and its raycaster, and renders such a hit as
 * text.
 */
#include "engine/ui/RaycastResult.h"

#include <sstream>

#include "engine/SceneObject.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

bool RaycastResult::IsValid() const { return static_cast<bool>(module) && static_cast<bool>(gameObject); }

std::string RaycastResult::ToString() const {
  // Checked first because the names below are read through both references; an invalid result
  // gives an empty string.
  if (!IsValid()) return "";
  std::ostringstream out;
  out << "Name: " << gameObject->Name() << "\nmodule: " << module->Name() << "\ndistance: " << distance
      << "\nindex: " << index << "\ndepth: " << depth << "\nworldNormal: " << worldNormal
      << "\nworldPosition: " << worldPosition << "\nscreenPosition: " << screenPosition
      << "\nsortingLayer: " << sortingLayer << "\nsortingOrder: " << sortingOrder;
  return out.str();
}

}  // namespace engine
