/*
 * Carries picture corrections from asset fields to the UI: a caller can look up an ImageCorrection
 * by sprite name in one of the asset's lists and pass its values one by one to a setter. The
 * setters share one parameter order but differ in which scale values they use and whether they set
 * the pivot.
 */
#pragma once
// Placement corrections of character pictures by sprite name: the win banner's character, the
// burst-ability, divider and all-prey cut-ins; and the setters that apply one to a rect transform.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

namespace Battle {

struct ImageCorrection {
  std::string name;  // the sprite it applies to
  // x and y become the local position, w and h the size delta.
  float x = 0, y = 0, w = 0, h = 0;
  // scale serves both axes; scaleX is used only by setToRectTransformEALL, and no setter applies
  // scaleY.
  float scale = 0, scaleX = 0, scaleY = 0;
  float rotation = 0;  // degrees about z
  // The pivot, which plain setToRectTransform ignores.
  float px = 0, py = 0;
};

// nlohmann/json finds this by argument-dependent lookup, so it must stay in the namespace of
// ImageCorrection.
void from_json(const nlohmann::json& j, ImageCorrection& c);

class ImagePositionCorrection : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.ImagePositionCorrection";

  // Find searches one list at a time, so a sprite name can have a different correction in each.
  std::vector<ImageCorrection> chara;
  std::vector<ImageCorrection> burst;
  std::vector<ImageCorrection> div1;
  std::vector<ImageCorrection> div2;
  std::vector<ImageCorrection> eatAll;
  std::vector<ImageCorrection> eatAll43;

  // The first entry of `list` for the sprite name.
  static const ImageCorrection* Find(const std::vector<ImageCorrection>& list, const std::string& name);

  static void DescribeFields(auto& f) {
    f.Field("chara", &ImagePositionCorrection::chara);
    f.Field("burst", &ImagePositionCorrection::burst);
    f.Field("div1", &ImagePositionCorrection::div1);
    f.Field("div2", &ImagePositionCorrection::div2);
    f.Field("eatAll", &ImagePositionCorrection::eatAll);
    f.Field("eatAll43", &ImagePositionCorrection::eatAll43);
  }
};

// Stateless setters; a null rt makes each of them do nothing.
class MakeImageCorrectionData {
 public:
  MakeImageCorrectionData() = delete;

  static void setToRectTransform(engine::RectTransform* rt, const std::string& ic_name, float ic_x, float ic_y,
                                 float ic_w, float ic_h, float ic_scale, float ic_scaleX, float ic_scaleY,
                                 float ic_rotation, float ic_px, float ic_py);
  static void setToRectTransformWithPivot(engine::RectTransform* rt, const std::string& ic_name, float ic_x,
                                          float ic_y, float ic_w, float ic_h, float ic_scale, float ic_scaleX,
                                          float ic_scaleY, float ic_rotation, float ic_px, float ic_py);
  // For a positive scale, x widens as proportion drops below 1 and narrows above 1, while y keeps
  // ic_scale.
  static void setToRectTransformWithPivotAndProportion(engine::RectTransform* rt, const std::string& ic_name,
                                                       float ic_x, float ic_y, float ic_w, float ic_h,
                                                       float ic_scale, float ic_scaleX, float ic_scaleY,
                                                       float ic_rotation, float ic_px, float ic_py,
                                                       float proportion);
  // Leaves the picture unrotated and scales it from ic_scaleX, ignoring ic_scale.
  static void setToRectTransformEALL(engine::RectTransform* rt, const std::string& ic_name, float ic_x, float ic_y,
                                     float ic_w, float ic_h, float ic_scale, float ic_scaleX, float ic_scaleY,
                                     float ic_rotation, float ic_px, float ic_py, float proportion);
};

}  // namespace Battle
