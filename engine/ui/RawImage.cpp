/*
 * Shows a texture as one quad stretched over the rect, with uvRect_ choosing the part of the
 * texture; the setters mark the vertices dirty and OnPopulateMesh builds the quad.
 */
#include "engine/ui/RawImage.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(Texture* texture) {
  if (texture_.Get() == texture) return;
  texture_ = texture;
  SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& r) {
  uvRect_ = r;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  Texture* tex = texture_.Get();
  RectTransform* rt = GetRectTransform();
  if (!tex || !rt) return;
  // Joined anchors take the parent's size out of the result, so the size delta is the final size:
  // a 200-wide texture with a uv width of 0.5 gives 100.
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta(Vector2(tex->Width() * uvRect_.width, tex->Height() * uvRect_.height));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  Rect r = rt->GetRect();
  Color32 c(GetColor());
  vh.AddVert(Vector3(r.XMin(), r.YMin(), 0), c, Vector2(uvRect_.XMin(), uvRect_.YMin()));
  vh.AddVert(Vector3(r.XMin(), r.YMax(), 0), c, Vector2(uvRect_.XMin(), uvRect_.YMax()));
  vh.AddVert(Vector3(r.XMax(), r.YMax(), 0), c, Vector2(uvRect_.XMax(), uvRect_.YMax()));
  vh.AddVert(Vector3(r.XMax(), r.YMin(), 0), c, Vector2(uvRect_.XMax(), uvRect_.YMin()));
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

ENGINE_REGISTER_TYPE(RawImage);
ENGINE_REGISTER_TYPE(Texture);

}  // namespace engine
