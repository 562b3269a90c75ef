#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/rendering/Camera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree, or a nested canvas with its own sorting. A root canvas in a screen
// space mode drives its own rect: the screen's size divided by the scale factor, scaled back
// up by it, centred on the screen, so that its world space is screen pixels. There is no camera
// model: a camera canvas maps to the screen as an overlay canvas does.
class Canvas : public Behaviour {
 public:
  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  // The canvas's own sorting order; a nested canvas sorts with its parent unless it overrides.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }
  // The order the canvas's graphics sort by: its own for a root or overriding canvas, else
  // its parent canvas's.
  int RenderSortingOrder() const;
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float v) { planeDistance_ = v; }
  // The camera a camera or world canvas is seen through; pointer events report it.
  Camera* WorldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

  bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
  // The nearest enabled canvas above this one, or null.
  Canvas* ParentCanvas() const;
  Canvas* RootCanvas() const;
  RectTransform* GetRectTransform() const;

  // Brings a root canvas's rect up to date with the screen and the scale factor.
  void UpdateRootRect();
  // The same for every enabled canvas.
  static void ForceUpdateCanvases();
  // The enabled canvases, in the order they were enabled.
  static std::vector<Canvas*> EnabledCanvases();

  static void DescribeFields(auto& f) {
    f.Field("renderMode", &Canvas::renderMode_);
    f.Field("sortingOrder", &Canvas::sortingOrder_);
    f.Field("overrideSorting", &Canvas::overrideSorting_);
    f.Field("scaleFactor", &Canvas::scaleFactor_);
    f.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
    f.Field("planeDistance", &Canvas::planeDistance_);
    f.Field("worldCamera", &Canvas::worldCamera_);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  float planeDistance_ = 100;
  Ref<Camera> worldCamera_;
};

}  // namespace engine
