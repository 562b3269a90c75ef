#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class PointerEventData;

// Makes the graphics of its canvas reachable by UI raycasts. A graphic belongs to its nearest
// enabled canvas; a nested canvas needs a raycaster of its own.
//
// A raycast hits a graphic that is active and enabled, a raycast target, facing the screen,
// whose rect contains the point, and that every canvas group and raycast filter at and above it
// lets through. Hits are ordered topmost first: by their canvas's sorting order, then by the
// hierarchy order of their root canvases, then by draw order (later siblings and children above
// their parents).
class GraphicRaycaster : public Behaviour {
 public:
  bool IgnoreReversedGraphics() const { return ignoreReversedGraphics_; }
  void SetIgnoreReversedGraphics(bool v) { ignoreReversedGraphics_ = v; }

  // The camera its canvas is seen through: none for an overlay canvas (or no canvas), else the
  // root canvas's world camera.
  Camera* EventCamera() const;

  // The hits of this raycaster alone.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  // The hits of every raycaster at a screen point.
  static void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results);

  static void DescribeFields(auto& f) { f.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics_); }

 private:
  bool ignoreReversedGraphics_ = true;
};

}  // namespace engine
