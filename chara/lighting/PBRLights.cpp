/*
 * Feeds light settings to shaders by two routes: the direct and point lights write numbered global
 * parameters, and the deferred point light writes to a material of its own on a mesh turned to the
 * camera. The colour and range of all three come from LightColorAndRange, which prefers an
 * attached Light component if asked to. The visualization reads the same computed colour from its
 * light object and shows it on a preview mesh. The values are recomputed in each Update, so edits
 * to the fields take effect without a notification.
 */
#include "chara/lighting/PBRLights.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(PBRDirectLight);
ENGINE_REGISTER_TYPE(PBRPointLight);
ENGINE_REGISTER_TYPE(PBRDeferredPointLight);
ENGINE_REGISTER_TYPE(PBRPointLightVisualization);

using engine::Color;
using engine::Shader;
using engine::Vector3;
using engine::Vector4;

namespace {
// The light on the object, looked for until one is found.
engine::Light* FindLight(engine::Behaviour& self, engine::Ref<engine::Light>& held) {
  // While nothing is held the lookup is repeated on each call, so a Light added later is still
  // found.
  if (!held) held = self.GetSceneObject()->GetComponent<engine::Light>();
  return held.Get();
}

void LightColorAndRange(engine::Behaviour& self, bool useLightComponent, engine::Ref<engine::Light>& held,
                        const Color& color, float intensity, float range, Color& outColor, float& outRange) {
  // If the component is wanted but missing, the behaviour's own fields are used instead. Intensity
  // is already multiplied into the result: red 1 and green 0.5 at intensity 2 come out as 2 and 1.
  engine::Light* light = useLightComponent ? FindLight(self, held) : nullptr;
  if (light) {
    outColor = light->GetColor() * light->Intensity();
    outRange = light->Range();
  } else {
    outColor = color * intensity;
    outRange = range;
  }
}
}  // namespace

Color PBRDirectLight::ComputeLightColor() {
  Color result;
  float unused = 0;
  LightColorAndRange(*this, useLightComponent, mLight, color, intensity, 0, result, unused);
  return result;
}

void PBRDirectLight::UpdateLightParameterNames() {
  // The strings are rebuilt only when the number changes, which avoids building them every frame.
  // Number 2 gives "_LightDir2" and "_LightColor2".
  if (mLightNumber == lightNumber) return;
  mLightNumber = lightNumber;
  mLightDirParameter = "_LightDir" + std::to_string(lightNumber);
  mLightColorParameter = "_LightColor" + std::to_string(lightNumber);
}

void PBRDirectLight::Update() {
  const Vector3 forward = GetTransform()->Forward();
  const Color lightColor = ComputeLightColor();
  UpdateLightParameterNames();
  // Negated so that the vector points towards the light: one shining straight down, (0, -1, 0), is
  // published as (0, 1, 0). The zero in w suits a direction, which has no position.
  Shader::SetGlobalVector(mLightDirParameter, Vector4(-forward.x, -forward.y, -forward.z, 0));
  Shader::SetGlobalColor(mLightColorParameter, lightColor);
}

void PBRDirectLight::OnDisable() {
  // Disabling can come before the first Update, so the names are brought up to date before they
  // are used.
  UpdateLightParameterNames();
  // A global keeps its last value after this behaviour stops, so black is written to end the
  // light's contribution.
  Shader::SetGlobalColor(mLightColorParameter, Color(0, 0, 0, 1));
}

void PBRPointLight::ComputeLightColorAndRange(Color& outColor, float& outRange) {
  LightColorAndRange(*this, useLightComponent, lightComponent, color, intensity, range, outColor, outRange);
}

Color PBRPointLight::GetActualColor() {
  Color result;
  float unused = 0;
  ComputeLightColorAndRange(result, unused);
  return result;
}

void PBRPointLight::UpdateLightParameterNames() {
  if (previousLightNumber == lightNumber) return;
  previousLightNumber = lightNumber;
  lightPosParameter = "_PointLightPos" + std::to_string(lightNumber);
  lightColorParameter = "_PointLightColor" + std::to_string(lightNumber);
}

void PBRPointLight::Update() {
  // The clamped values are stored back, so a negative setting is replaced in the field itself. An
  // intensity taken from a Light component does not pass through this clamp.
  intensity = std::max(intensity, 0.0F);
  areaLightRadius = std::max(areaLightRadius, 0.0F);
  Color lightColor;
  float lightRange = 0;
  ComputeLightColorAndRange(lightColor, lightRange);
  // The lower limit keeps the division below finite: a range of 0 is treated as 0.001 and gives
  // 1000000, while a range of 10 gives 0.01.
  const float r = std::max(lightRange, 0.001F);
  UpdateLightParameterNames();
  const Vector3 p = GetTransform()->Position();
  Shader::SetGlobalVector(lightPosParameter, Vector4(p.x, p.y, p.z, 1.0F / (r * r)));
  // The alpha channel carries the area radius, not opacity.
  Shader::SetGlobalColor(lightColorParameter, Color(lightColor.r, lightColor.g, lightColor.b, areaLightRadius));
}

void PBRPointLight::OnDisable() {
  UpdateLightParameterNames();
  // Clears the alpha as well, since it holds the area radius.
  Shader::SetGlobalColor(lightColorParameter, Color(0, 0, 0, 0));
}

void PBRDeferredPointLight::ComputeLightColorAndRange(Color& outColor, float& outRange) {
  LightColorAndRange(*this, useLightComponent, mLight, color, intensity, range, outColor, outRange);
}

void PBRDeferredPointLight::ReacquireMaterial() {
  // The material is made once for this light, so its colour and position are not shared with other
  // lights. It is attached to the renderer only at creation, which is why Start looks up the
  // renderer first.
  if (mMaterial) return;
  mMaterial = std::make_unique<engine::Material>(pointLightShader.Get());
  if (mRenderer) mRenderer->SetSharedMaterial(mMaterial.get());
}

void PBRDeferredPointLight::Start() {
  mRenderer = GetSceneObject()->GetComponent<engine::Renderer>();
  if (mRenderer) mRenderer->SetEnabled(true);
  ReacquireMaterial();
}

void PBRDeferredPointLight::Update() {
  areaLightRadius = std::max(areaLightRadius, 0.0F);
  Color lightColor;
  float lightRange = 0;
  ComputeLightColorAndRange(lightColor, lightRange);
  engine::Transform* self = GetTransform();
  const Vector3 p = self->Position();
  const float r = std::max(lightRange, 0.001F);
  ReacquireMaterial();
  // Without a camera there is nothing to turn the mesh to, so scale, rotation and material values
  // stay as they were.
  if (!mMaterial || !pointLightCamera) return;
  // The flat mesh extends along its local x and z, so the range scales those two axes and y stays
  // 1. A range of 5 with a meshScale of 0.2 gives a scale of 1.
  self->SetLocalScale(Vector3(r * meshScale, 1, r * meshScale));
  engine::Transform* camera = pointLightCamera->GetTransform();
  // Aims against the camera's forward direction rather than at its position, so the mesh stays
  // parallel to the view plane even at the edge of the picture. LookAt sets the whole rotation, so
  // the extra turn must follow it.
  self->LookAt(p - camera->Forward(), camera->Up());
  self->Rotate(Vector3(90, 0, 0));  // the flat mesh faces the camera
  mMaterial->SetVector("_ColorAndAreaRadius", Vector4(lightColor.r, lightColor.g, lightColor.b, areaLightRadius));
  mMaterial->SetVector("_WorldPosition", Vector4(p.x, p.y, p.z, 1.0F / (r * r)));
}

// Keeps the material once found. A false result means there is no renderer or material yet, and
// Update simply tries again on the next frame.
bool PBRPointLightVisualization::AcquireMaterial() {
  if (!previewMaterial)
    if (auto* renderer = GetSceneObject()->GetComponent<engine::Renderer>()) previewMaterial = renderer->GetMaterial();
  return static_cast<bool>(previewMaterial);
}

void PBRPointLightVisualization::Update() {
  if (!lightObject || !AcquireMaterial()) return;
  Color lightColor;
  float unused = 0;
  lightObject->ComputeLightColorAndRange(lightColor, unused);
  previewMaterial->SetMainColor(lightColor);
  // The lower limit keeps the preview visible for a light without area: radius 0 gives 0.04, while
  // radius 0.1 with a scaleFactor of 2 gives 0.2.
  const float s = std::max(0.04F, scaleFactor * lightObject->areaLightRadius);
  GetTransform()->SetLocalScale(Vector3(s, s, s));
}

}  // namespace Chara::Lighting
