/*
 * Turns a sprite and its display settings into one textured quad. The setters ignore unchanged
 * values and otherwise mark the graphic dirty: a sprite change marks everything, a shape setting
 * only the vertices. OnPopulateMesh then builds the quad from the current rect, first fitting the
 * aspect ratio and then cutting it to the fill amount.
 */
#include "engine/ui/Image.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(Sprite* sprite) {
  if (sprite_.Get() == sprite) return;
  sprite_ = sprite;
  SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* sprite) {
  if (overrideSprite_.Get() == sprite) return;
  overrideSprite_ = sprite;
  SetAllDirty();
}

void Image::SetType(Type type) {
  if (type_ == type) return;
  type_ = type;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool v) {
  if (preserveAspect_ == v) return;
  preserveAspect_ = v;
  SetVerticesDirty();
}

void Image::SetFillCenter(bool v) {
  if (fillCenter_ == v) return;
  fillCenter_ = v;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (fillMethod_ == method) return;
  fillMethod_ = method;
  // An origin number names a different edge under each method (1 is right or top), so it restarts
  // at 0. Set the method first and the origin after it.
  fillOrigin_ = 0;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so setting 1.4 on a full image changes nothing.
  float clamped = amount < 0 ? 0 : amount > 1 ? 1 : amount;
  if (fillAmount_ == clamped) return;
  fillAmount_ = clamped;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool v) {
  if (fillClockwise_ == v) return;
  fillClockwise_ = v;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  if (fillOrigin_ == origin) return;
  fillOrigin_ = origin;
  SetVerticesDirty();
}

// With 200 sprite pixels per unit and a reference of 100 this gives 2, so a sprite 64 pixels wide
// prefers 32 units. Without a sprite or canvas 100 stands in, and a zero reference is left out of
// the division.
float Image::PixelsPerUnit() const {
  float spritePpu = ActiveSprite() ? ActiveSprite()->PixelsPerUnit() : 100;
  Canvas* canvas = GetCanvas();
  float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100;
  return reference != 0 ? spritePpu / reference : spritePpu;
}

void Image::SetNativeSize() {
  Sprite* sprite = ActiveSprite();
  RectTransform* rt = GetRectTransform();
  if (!sprite || !rt) return;
  float ppu = PixelsPerUnit();
  // The anchors are joined first so that the size delta is the full size and not an addition to a
  // stretched one.
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta(Vector2(sprite->GetRect().width / ppu, sprite->GetRect().height / ppu));
  SetAllDirty();
}

float Image::PreferredWidth() {
  Sprite* sprite = ActiveSprite();
  return sprite ? sprite->GetRect().width / PixelsPerUnit() : 0;
}

float Image::PreferredHeight() {
  Sprite* sprite = ActiveSprite();
  return sprite ? sprite->GetRect().height / PixelsPerUnit() : 0;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  Sprite* sprite = ActiveSprite();
  RectTransform* rt = GetRectTransform();
  if (!sprite || !rt) {
    Graphic::OnPopulateMesh(vh);
    return;
  }
  vh.Clear();
  Rect r = rt->GetRect();
  if (preserveAspect_ && sprite->GetRect().height > 0 && r.height > 0) {
    float spriteRatio = sprite->GetRect().width / sprite->GetRect().height;
    float rectRatio = r.width / r.height;
    // A sprite wider than the rect keeps the width and loses height: 200x100 in a 100x100 rect
    // gives height 50, and a pivot of 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
      float h = r.width / spriteRatio;
      r.y += (r.height - h) * rt->Pivot().y;
      r.height = h;
    } else {
      float w = r.height * spriteRatio;
      r.x += (r.width - w) * rt->Pivot().x;
      r.width = w;
    }
  }
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (type_ == Type::Filled) {
    // The mesh was cleared above, so returning here draws nothing.
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Horizontal) {
      float w = r.width * fillAmount_;
      // Rect and texture are cut together so the picture is not squeezed: amount 0.25 of width 100
      // from the right moves x by 75 and maps u from 0.75 to 1.
      if (fillOrigin_ == 1) {
        r.x += r.width - w;
        u0 = 1 - fillAmount_;
      } else {
        u1 = fillAmount_;
      }
      r.width = w;
    } else if (fillMethod_ == FillMethod::Vertical) {
      float h = r.height * fillAmount_;
      if (fillOrigin_ == 1) {
        r.y += r.height - h;
        v0 = 1 - fillAmount_;
      } else {
        v1 = fillAmount_;
      }
      r.height = h;
    }
    // Radial fills are drawn as the whole quad: no renderer reads the wedge.
  }
  Color32 c(GetColor());
  // Corners run lower left, upper left, upper right, lower right; the two triangles share the
  // diagonal from 0 to 2.
  vh.AddVert(Vector3(r.XMin(), r.YMin(), 0), c, Vector2(u0, v0));
  vh.AddVert(Vector3(r.XMin(), r.YMax(), 0), c, Vector2(u0, v1));
  vh.AddVert(Vector3(r.XMax(), r.YMax(), 0), c, Vector2(u1, v1));
  vh.AddVert(Vector3(r.XMax(), r.YMin(), 0), c, Vector2(u1, v0));
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

ENGINE_REGISTER_TYPE(Image);
ENGINE_REGISTER_TYPE(Sprite);

}  // namespace engine
