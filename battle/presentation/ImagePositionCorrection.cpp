/*
 * Reads picture corrections from JSON, finds one by sprite name and writes its values to a rect
 * transform. The pivot setters build on setToRectTransform: it writes position, size, rotation and
 * scale first, then the pivot is set and, in two of them, the scale is overwritten.
 */
#include "battle/presentation/ImagePositionCorrection.h"

#include "engine/SceneObject.h"

namespace Battle {

void from_json(const nlohmann::json& j, ImageCorrection& c) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "image correction is not an object", &j);
  // Resetting first means an absent key ends as zero or an empty name, not as a value left in a
  // reused record.
  c = {};
  // decay_t strips the reference from out, so get is asked for a plain value type. A key that is
  // present with the wrong type, null included, throws.
  auto read = [&j](const char* key, auto& out) {
    if (j.contains(key)) out = j.at(key).get<std::decay_t<decltype(out)>>();
  };
  read("name", c.name);
  read("x", c.x);
  read("y", c.y);
  read("w", c.w);
  read("h", c.h);
  read("scale", c.scale);
  read("scaleX", c.scaleX);
  read("scaleY", c.scaleY);
  read("rotation", c.rotation);
  read("px", c.px);
  read("py", c.py);
}

// The match is exact, and null means no entry fits. The pointer goes into the list itself, so it
// must not be kept across changes to the list.
const ImageCorrection* ImagePositionCorrection::Find(const std::vector<ImageCorrection>& list, const std::string& name) {
  for (const ImageCorrection& c : list)
    if (c.name == name) return &c;
  return nullptr;
}

void MakeImageCorrectionData::setToRectTransform(engine::RectTransform* rt, const std::string& /*ic_name*/, float ic_x,
                                                 float ic_y, float ic_w, float ic_h, float ic_scale,
                                                 float /*ic_scaleX*/, float /*ic_scaleY*/, float ic_rotation,
                                                 float /*ic_px*/, float /*ic_py*/) {
  if (!rt) return;
  // The current z is kept, since a correction carries only x and y.
  rt->SetLocalPosition({ic_x, ic_y, rt->LocalPosition().z});
  rt->SetSizeDelta({ic_w, ic_h});
  const engine::Vector3 euler = rt->LocalEulerAngles();
  rt->SetLocalEulerAngles({euler.x, euler.y, ic_rotation});
  rt->SetLocalScale({ic_scale, ic_scale, 1});
}

void MakeImageCorrectionData::setToRectTransformWithPivot(engine::RectTransform* rt, const std::string& ic_name,
                                                          float ic_x, float ic_y, float ic_w, float ic_h,
                                                          float ic_scale, float ic_scaleX, float ic_scaleY,
                                                          float ic_rotation, float ic_px, float ic_py) {
  if (!rt) return;
  setToRectTransform(rt, ic_name, ic_x, ic_y, ic_w, ic_h, ic_scale, ic_scaleX, ic_scaleY, ic_rotation, ic_px, ic_py);
  rt->SetPivot({ic_px, ic_py});
}

void MakeImageCorrectionData::setToRectTransformWithPivotAndProportion(
    engine::RectTransform* rt, const std::string& ic_name, float ic_x, float ic_y, float ic_w, float ic_h,
    float ic_scale, float ic_scaleX, float ic_scaleY, float ic_rotation, float ic_px, float ic_py, float proportion) {
  if (!rt) return;
  setToRectTransformWithPivot(rt, ic_name, ic_x, ic_y, ic_w, ic_h, ic_scale, ic_scaleX, ic_scaleY, ic_rotation, ic_px,
                              ic_py);
  // Replaces the uniform scale with one stretched in x: scale 0.8 and proportion 0.75 give x = 0.8
  // + 0.8 * 0.25 = 1.0 and y = 0.8. A proportion of 1 changes nothing.
  rt->SetLocalScale({ic_scale + ic_scale * (1 - proportion), ic_scale, 1});
}

void MakeImageCorrectionData::setToRectTransformEALL(engine::RectTransform* rt, const std::string& ic_name, float ic_x,
                                                     float ic_y, float ic_w, float ic_h, float ic_scale,
                                                     float ic_scaleX, float ic_scaleY, float ic_rotation, float ic_px,
                                                     float ic_py, float proportion) {
  if (!rt) return;
  setToRectTransform(rt, ic_name, ic_x, ic_y, ic_w, ic_h, ic_scale, ic_scaleX, ic_scaleY, ic_rotation, ic_px, ic_py);
  rt->SetPivot({ic_px, ic_py});
  // Drops the rotation just written, so ic_rotation has no effect here.
  rt->SetLocalEulerAngles({0, 0, 0});
  // ic_scaleX drives both axes: 0.9 with proportion 0.75 gives x = 1.2 and y = 0.9. The proportion
  // must not be zero.
  rt->SetLocalScale({ic_scaleX / proportion, ic_scaleX, 1});
}

ENGINE_REGISTER_TYPE(ImagePositionCorrection);

}  // namespace Battle
