/*
 * Implements the mesh, hit filtering and tint of a drawn UI element. Changes only mark the mesh
 * dirty; reading it through Mesh rebuilds it, first from the rect and then through the mesh
 * effects on the object. Hit filtering climbs the hierarchy and stops at the first refusal. The
 * tint is stored as the start and end of a fade and worked out from the clock when read, so it
 * needs no update per frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetColor(const Color& color) {
  // Setting an equal colour leaves the mesh alone and saves a rebuild.
  if (color_.r == color.r && color_.g == color.g && color_.b == color.b && color_.a == color.a) return;
  color_ = color;
  SetVerticesDirty();
}

// Null when the object's transform is not a RectTransform; OnPopulateMesh allows for that.
RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const {
  // A canvas that is disabled is passed over and the search goes on upwards.
  for (SceneObject* o = GetSceneObject(); o; o = o->Parent())
    for (Canvas* c : o->GetComponents<Canvas>())
      if (c->IsActiveAndEnabled()) return c;
  return nullptr;
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
  if (!IsActiveAndEnabled()) return false;
  // Set once a group that ignores its parents has been met. Later groups are then not asked, but
  // other kinds of filter still are.
  bool ignoreParentGroups = false;
  for (SceneObject* o = GetSceneObject(); o;) {
    bool continueTraversal = true;
    // A snapshot: a raycast filter is game code and may add components.
    for (Component* c : o->Components().Snapshot()) {
      // A filter called earlier in this loop may have destroyed this component.
      if (!c->IsAlive()) continue;
      // Ends the climb after this object; its remaining components are still checked.
      if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->OverrideSorting()) continueTraversal = false;
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
      if (!filter) continue;
      bool valid = true;
      if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
        if (!group->Enabled()) continue;
        // Example: a group on a button ignores its parents and accepts the point, while a group on
        // the panel above would refuse it. The button's group is asked, the panel's is not, and
        // the hit stands.
        if (!ignoreParentGroups && group->IgnoreParentGroups()) {
          ignoreParentGroups = true;
          valid = filter->IsRaycastLocationValid(screenPoint);
        } else if (!ignoreParentGroups) {
          valid = filter->IsRaycastLocationValid(screenPoint);
        }
      } else {
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        // Inactive filters have no say. A filter that is not a Behaviour has no enabled state to
        // test and is asked regardless.
        if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
        valid = filter->IsRaycastLocationValid(screenPoint);
      }
      if (!valid) return false;
    }
    o = continueTraversal ? o->Parent() : nullptr;
  }
  return true;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  // Cleared before the rect check, so a graphic without a RectTransform ends up with an empty
  // mesh, not a stale one.
  vh.Clear();
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  Rect r = rt->GetRect();
  Color32 c(color_);
  vh.AddVert(Vector3(r.XMin(), r.YMin(), 0), c, Vector2(0, 0));
  vh.AddVert(Vector3(r.XMin(), r.YMax(), 0), c, Vector2(0, 1));
  vh.AddVert(Vector3(r.XMax(), r.YMax(), 0), c, Vector2(1, 1));
  vh.AddVert(Vector3(r.XMax(), r.YMin(), 0), c, Vector2(1, 0));
  // The indices count from the four corners just added, which works because the mesh was cleared.
  // The two triangles share the diagonal from corner 0 to corner 2.
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

void Graphic::Rebuild() {
  // Lowered before the mesh is built, so that a SetVerticesDirty call made while building is kept
  // and causes another rebuild at the next read.
  verticesDirty_ = false;
  ++rebuildCount_;
  OnPopulateMesh(mesh_);
  // Effects run in component order, each working on the result of the one before. The snapshot
  // keeps the loop valid if an effect adds or removes components.
  for (Component* c : GetSceneObject()->Components().Snapshot())
    if (c->IsAlive())
      if (auto* modifier = dynamic_cast<IMeshModifier*>(c)) modifier->ModifyMesh(mesh_);
}

const VertexHelper& Graphic::Mesh() {
  if (verticesDirty_) Rebuild();
  return mesh_;
}

double Graphic::TintClock() const {
  return tintUnscaled_ ? static_cast<double>(Time::UnscaledTime()) : static_cast<double>(Time::Now());
}

Color Graphic::CanvasRendererColor() const {
  // Also keeps a zero duration out of the division below.
  if (tintDuration_ <= 0) return tintTo_;
  // With a start of 10 and a duration of 0.1, a clock of 10.05 gives 0.5, halfway through the
  // fade.
  float t = static_cast<float>((TintClock() - tintStart_) / tintDuration_);
  return Color::Lerp(tintFrom_, tintTo_, t);
}

void Graphic::SetCanvasRendererColor(const Color& color) {
  tintFrom_ = tintTo_ = color;
  tintDuration_ = 0;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  if (!useRGB && !useAlpha) return;
  // The fade starts from the tint as it is now, so interrupting a running fade causes no jump. It
  // must be read before the fields below change, as it depends on the old fade and its clock.
  Color current = CanvasRendererColor();
  Color goal = target;
  if (!useAlpha) goal.a = current.a;
  if (!useRGB) goal = Color(current.r, current.g, current.b, target.a);
  tintFrom_ = current;
  tintTo_ = goal;
  // Must be set before TintClock is called, so that the start time comes from the clock the fade
  // will be read on.
  tintUnscaled_ = ignoreTimeScale;
  tintStart_ = TintClock();
  tintDuration_ = duration > 0 ? duration : 0;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The white is a filler: with red, green and blue switched off, only the alpha is used.
  CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

}  // namespace engine
