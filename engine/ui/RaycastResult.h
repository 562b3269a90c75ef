#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GraphicRaycaster;
class SceneObject;

// One object under a screen point, as the UI raycast found it.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<GraphicRaycaster> module;
  float distance = 0;
  float index = 0;          // place in the sorted list
  int depth = 0;            // draw order within the root canvas; higher is on top
  int sortingLayer = 0;
  int sortingOrder = 0;     // the sorting order of the graphic's canvas
  int renderOrder = 0;      // hierarchy order of the root canvas; higher is drawn later
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;

  bool IsValid() const;
  void Clear() { *this = RaycastResult(); }
  std::string ToString() const;
};

}  // namespace engine
