#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Material.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas: a colour, whether raycasts can hit it, and a mesh built from
// its rect. The mesh is rebuilt when it is read after a change (colour, size, an effect
// switched); every mesh effect on the object rewrites it then (see BaseMeshEffect).
//
// Apart from its own colour, the graphic carries the renderer tint that selectables fade
// (CrossFadeColor); the tint runs on the clock it is given and is read at any time.
class Graphic : public UIBehaviour {
 public:
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color);
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  // The material it is drawn with; null for the UI's default one.
  Material* GetMaterial() const { return material_.Get(); }
  void SetMaterial(Material* material) {
    material_ = material;
    SetVerticesDirty();
  }

  RectTransform* GetRectTransform() const;
  // The nearest enabled canvas at or above the graphic, or null.
  Canvas* GetCanvas() const;

  // Whether the canvas groups and raycast filters at and above the graphic let a raycast at
  // the screen point hit it (the rect test is the raycaster's).
  virtual bool Raycast(const Vector2& screenPoint) const;

  // --- mesh ---------------------------------------------------------------------------------
  void SetVerticesDirty() { verticesDirty_ = true; }
  bool VerticesDirty() const { return verticesDirty_; }
  virtual void SetLayoutDirty() {}
  void SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
  }
  // Fills the mesh and lets every mesh effect on the object rewrite it.
  void Rebuild();
  // The current mesh, rebuilt first when something changed.
  const VertexHelper& Mesh();
  int RebuildCount() const { return rebuildCount_; }

  // --- renderer tint ------------------------------------------------------------------------
  Color CanvasRendererColor() const;
  void SetCanvasRendererColor(const Color& color);
  // Fades the tint to `target` over `duration` seconds (0: at once) on the unscaled clock or
  // the scaled one; only red, green and blue, only alpha, or all four.
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  // --- layout -------------------------------------------------------------------------------
  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeight() { return 0; }
  virtual void SetNativeSize() {}

  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

  static void DescribeFields(auto& f) {
    f.Field("color", &Graphic::color_);
    f.Field("raycastTarget", &Graphic::raycastTarget_);
    f.Field("material", &Graphic::material_);
  }

 protected:
  Graphic() = default;

  // Fills the mesh; the base draws the rect as one quad of the colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  void OnEnable() override { SetAllDirty(); }
  void OnDisable() override { SetAllDirty(); }

 private:
  double TintClock() const;

  Color color_ = Color::white;
  bool raycastTarget_ = true;
  Ref<Material> material_;
  bool verticesDirty_ = true;
  int rebuildCount_ = 0;
  VertexHelper mesh_;
  // Tint fade: from `tintFrom_` at `tintStart_` to `tintTo_` after `tintDuration_`.
  Color tintFrom_ = Color::white;
  Color tintTo_ = Color::white;
  double tintStart_ = 0;
  float tintDuration_ = 0;
  bool tintUnscaled_ = true;
};

}  // namespace engine
