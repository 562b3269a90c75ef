/*
 * Turns a light colour and an intensity into three vectors and sets them as global shader values.
 * SetColor pushes them at once, and Update pushes them again, which is how a changed intensity or
 * a reset colour reaches the shaders. The property ids are looked up before the first push and
 * again in Start; names changed later are not picked up. The values are global, so of two
 * components with the same names the last push wins.
 */
#include "chara/lighting/VividColorMultiplyParameter.h"

#include "engine/SceneObject.h"
#include "engine/rendering/Shader.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(VividColorMultiplyParameter);

using engine::Vector3;

void VividColorMultiplyParameter::SetColor(const engine::Color& value) {
  color = value;
  UpdateColor();
}

void VividColorMultiplyParameter::Start() { LookUpIds(); }

// A set-up may set the colour before the first Start; its push must already reach the named values.
void VividColorMultiplyParameter::LookUpIds() {
  scalePropertyId = engine::Shader::PropertyToID(scaleProperty);
  offsetPropertyId = engine::Shader::PropertyToID(offsetProperty);
  postClampScalePropertyId = engine::Shader::PropertyToID(postClampScaleProperty);
  idsLookedUp_ = true;
}

Vector3 VividColorMultiplyParameter::ClampValues(const Vector3& value, float min, float max) {
  auto clamp = [&](float v) { return v < min ? min : (v > max ? max : v); };
  return {clamp(value.x), clamp(value.y), clamp(value.z)};
}

Vector3 VividColorMultiplyParameter::VectorConditional(const Vector3& compareVector, float compareValue,
                                                       const Vector3& greaterResult, const Vector3& lesserResult) {
  return {compareVector.x >= compareValue ? greaterResult.x : lesserResult.x,
          compareVector.y >= compareValue ? greaterResult.y : lesserResult.y,
          compareVector.z >= compareValue ? greaterResult.z : lesserResult.z};
}

// Channels from 0.5 up get the scale 1 / (2 - 2c) and no offset; darker ones get 1 / (2c) and the
// offset 1 - 1 / (2c). So 0.75 gives scale 2 and offset 0, and 0.25 gives scale 2 and offset -1.
void VividColorMultiplyParameter::ComputeVividColorScaleAndOffset(const Vector3& blendColor, Vector3& scale,
                                                                  Vector3& offset) {
  // The bounds keep both divisions finite.
  const float low = 0.1F / 255.0F;
  const float high = 254.9F / 255.0F;
  const Vector3 c = ClampValues(blendColor, low, high);
  const Vector3 dodgeScale = InvertVector(VectorExpand(2.0F) - c * 2.0F);
  const Vector3 burnScale = InvertVector(c * 2.0F);
  const Vector3 burnOffset = VectorExpand(1.0F) - burnScale;
  scale = VectorConditional(c, 0.5F, dodgeScale, burnScale);
  offset = VectorConditional(c, 0.5F, Vector3::zero, burnOffset);
}

void VividColorMultiplyParameter::ComputeMultiplyVividColorScaleAndOffset(const Vector3& blendColor,
                                                                          float /*vividLightOpacity*/,
                                                                          Vector3& scale, Vector3& offset) {
  ComputeVividColorScaleAndOffset(blendColor, scale, offset);
  // This uses the unclamped colour, so a black channel ends with scale 0; the offset stays as it
  // was.
  scale = Vector3::Scale(scale, blendColor);
}

void VividColorMultiplyParameter::UpdateColor() {
  if (!idsLookedUp_) LookUpIds();
  Vector3 scale;
  Vector3 offset;
  ComputeMultiplyVividColorScaleAndOffset({color.r, color.g, color.b}, 1.0F, scale, offset);
  preClampScale = {scale.x, scale.y, scale.z, 0.0F};
  preClampOffset = {offset.x, offset.y, offset.z, 0.0F};
  const float a = color.a;
  const float i = vividLightIntensity;
  // Alpha blends from 1 (no change) towards the colour reduced by the intensity. With a = 1, i =
  // 0.25 and red 0.8, x is 0.8 * 0.75 = 0.6 and w is 0.25; the default alpha of 0 gives (1, 1, 1,
  // 0).
  postClampScale = {(1.0F - a) + color.r * a * (1.0F - i), (1.0F - a) + color.g * a * (1.0F - i),
                    (1.0F - a) + color.b * a * (1.0F - i), a * i};
  engine::Shader::SetGlobalVector(scalePropertyId, preClampScale);
  engine::Shader::SetGlobalVector(offsetPropertyId, preClampOffset);
  engine::Shader::SetGlobalVector(postClampScalePropertyId, postClampScale);
}

}  // namespace Chara::Lighting
