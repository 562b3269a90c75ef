#pragma once
// The tunable numbers and the material and shader names of the eye look, shared by characters.
#include <string>

#include "engine/Object.h"

namespace Corvel {

class EyeLookData : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Corvel.EyeLookData";

  float sidePivotScale = -0.2f;
  float upPivotScale = 0.1f;
  float uMin = -0.1f;
  float uMax = 0.1f;
  float vMin = -0.04f;
  float vMax = 0.005f;
  float maxUVPerSecond = 0.8f;
  float helperPositionScale = -15;
  std::string leftEyeMaterialToken = "eye_l";
  std::string rightEyeMaterialToken = "eye_r";
  // Shader vector (u offset, v offset, u scale, v scale).
  std::string offsetScalePropName = "g_UVOffsetScale";
  // Shader vector whose x is the highlight rotation in degrees.
  std::string rotationPropName = "g_UVRotation";
  // Shader integer: 1 mirrored, 0 normal.
  std::string mirrorHighlightPropName = "_MirrorHighlight";
  std::string mirrorHighlightShaderKeyword = "MIRROR_HIGHLIGHT";

  static void DescribeFields(auto& f) {
    f.Field("sidePivotScale", &EyeLookData::sidePivotScale);
    f.Field("upPivotScale", &EyeLookData::upPivotScale);
    f.Field("uMin", &EyeLookData::uMin);
    f.Field("uMax", &EyeLookData::uMax);
    f.Field("vMin", &EyeLookData::vMin);
    f.Field("vMax", &EyeLookData::vMax);
    f.Field("maxUVPerSecond", &EyeLookData::maxUVPerSecond);
    f.Field("helperPositionScale", &EyeLookData::helperPositionScale);
    f.Field("leftEyeMaterialToken", &EyeLookData::leftEyeMaterialToken);
    f.Field("rightEyeMaterialToken", &EyeLookData::rightEyeMaterialToken);
    f.Field("offsetScalePropName", &EyeLookData::offsetScalePropName);
    f.Field("rotationPropName", &EyeLookData::rotationPropName);
    f.Field("mirrorHighlightPropName", &EyeLookData::mirrorHighlightPropName);
    f.Field("mirrorHighlightShaderKeyword", &EyeLookData::mirrorHighlightShaderKeyword);
  }
};

}  // namespace Corvel
