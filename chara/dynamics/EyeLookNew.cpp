/*
 * Moves the eyes by writing UV offsets, scales and highlight rotations to the eye materials. Start
 * must find the materials before it sizes the vectors, because eyeOffsets, eyeHighlightRotations
 * and actualEyeUVs share their index with eyeMaterials. Each Update fills those vectors from
 * helper transforms, a look target or fixed overrides, depending on the mode, and WriteMaterials
 * then sends them to the shader.
 */
#include "chara/dynamics/EyeLookNew.h"

#include <algorithm>
#include <cctype>

#include "chara/dynamics/SceneObjectUtil.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/rendering/Shader.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(EyeLookNew);

namespace {
// The property IDs are static and so shared by every instance; after a reset, each Start looks
// them up again.
const engine::ResetHookRegistration kForgetPropertyIds([] {
  EyeLookNew::offsetScaleProperty = 0;
  EyeLookNew::rotationProperty = 0;
  EyeLookNew::mirrorHighlightProperty = 0;
});
}  // namespace

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// The fallback is created once and kept in defaultData_, so the returned reference stays valid
// after the call.
const EyeLookData& EyeLookNew::Data() {
  if (const EyeLookData* data = eyeLookData.Get()) return *data;
  // Without an asset the eyes still work with the shipped defaults.
  if (!defaultData_) defaultData_ = std::make_unique<EyeLookData>();
  return *defaultData_;
}

void EyeLookNew::Start() {
  FindEyeHelpers();
  FindEyeMaterials();
  InitializeProperties();
  InitializeVectors();
}

void EyeLookNew::FindEyeHelpers() {
  using Options = SceneObjectUtil::SearchOptions;
  const engine::SceneObject* root = GetSceneObject();
  // Index 0 is left and 1 is right, the same order in which FindEyeMaterials looks for materials.
  eyeHelpers[0] = SceneObjectUtil::FindChildByName(root, "c_3_l_facelook", Options::IgnoreNamespace);
  eyeHelpers[1] = SceneObjectUtil::FindChildByName(root, "c_3_r_facelook", Options::IgnoreNamespace);
  centerEyeHelper = SceneObjectUtil::FindChildByName(root, "c_3_c_facelook", Options::IgnoreNamespace);
}

engine::Material* EyeLookNew::FindMaterialBySubstring(const std::vector<engine::Renderer*>& renderers,
                                                      const std::string& substring) {
  std::string upper = substring;
  // The unsigned char parameter matters: toupper is undefined for negative values, which bytes
  // above 127 can be as plain char.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  for (engine::Renderer* renderer : renderers) {
    if (!engine::IsAlive(renderer)) continue;
    const std::vector<engine::Material*> shared = renderer->SharedMaterials();
    for (std::size_t slot = 0; slot < shared.size(); ++slot) {
      const engine::Material* material = shared[slot];
      if (!material || !SceneObjectUtil::ContainsIgnoringCase(material->Name(), upper)) continue;
      // The name is tested on the shared materials, and GetMaterials is called just for the
      // renderer that matched. OnDestroy destroys the material returned here. The first match in
      // renderer and slot order wins.
      return renderer->GetMaterials()[slot];
    }
  }
  return nullptr;
}

void EyeLookNew::FindEyeMaterials() {
  eyeMaterials.clear();
  const EyeLookData& data = Data();
  const std::vector<engine::Renderer*> renderers = GetSceneObject()->GetComponentsInChildren<engine::Renderer>(false);
  for (const SideIdentifier& side :
       {SideIdentifier{EyeSide::Left, data.leftEyeMaterialToken}, SideIdentifier{EyeSide::Right, data.rightEyeMaterialToken}})
    if (engine::Material* material = FindMaterialBySubstring(renderers, side.identifier))
      eyeMaterials.push_back({material, side.side});
  // Takes the starting state from the first eye's keyword, so that the early return in
  // SetMirrorHighlights compares against what the material really shows.
  if (!eyeMaterials.empty())
    if (const engine::Material* first = eyeMaterials.front().material.Get())
      mirrorHighlights = first->IsKeywordEnabled(data.mirrorHighlightShaderKeyword);
}

void EyeLookNew::InitializeProperties() {
  const EyeLookData& data = Data();
  offsetScaleProperty = engine::Shader::PropertyToID(data.offsetScalePropName);
  rotationProperty = engine::Shader::PropertyToID(data.rotationPropName);
  mirrorHighlightProperty = engine::Shader::PropertyToID(data.mirrorHighlightPropName);
}

void EyeLookNew::InitializeVectors() {
  // Zero offset and a scale of 1 leave the texture where it is until a mode writes something else.
  eyeOffsets.assign(eyeMaterials.size(), Vector4(0, 0, 1, 1));
  eyeHighlightRotations.assign(eyeMaterials.size(), Vector4(0, 0, 0, 0));
  actualEyeUVs.assign(eyeMaterials.size(), Vector2(0, 0));
}

void EyeLookNew::Update() {
  switch (mode) {
    case EyeLookMode::Animation:
      UpdateAnimationMode();
      break;
    case EyeLookMode::LookAtTarget:
      UpdateLookAtTargetMode();
      break;
    case EyeLookMode::Override:
      UpdateOverrideMode();
      break;
  }
  WriteMaterials();
}

void EyeLookNew::WriteMaterials() {
  for (std::size_t i = 0; i < eyeMaterials.size(); ++i) {
    engine::Material* material = eyeMaterials[i].material.Get();
    if (!material) continue;
    material->SetVector(offsetScaleProperty, eyeOffsets[i]);
    material->SetVector(rotationProperty, eyeHighlightRotations[i]);
  }
}

void EyeLookNew::UpdateAnimationMode() {
  // Helpers and materials are paired by index, which holds only if both eyes were found. With a
  // single material, index 0 could be the right eye next to the left helper.
  if (eyeMaterials.empty() || eyeMaterials.size() != eyeHelpers.size()) return;
  const float scale = Data().helperPositionScale;
  const engine::Transform* center = centerEyeHelper.Get();
  for (std::size_t i = 0; i < eyeMaterials.size(); ++i) {
    const engine::Transform* helper = eyeHelpers[i].Get();
    if (!helper) continue;
    Vector3 p = helper->LocalPosition();
    float sx = helper->LocalScale().x;
    float sz = helper->LocalScale().z;
    const float r = helper->LocalEulerAngles().z;
    // The centre helper moves both eyes together: its position is added and its scale multiplied
    // in.
    if (center) {
      p += center->LocalPosition();
      sx *= center->LocalScale().x;
      sz *= center->LocalScale().z;
    }
    // With a scale of -15, a helper at x 0.01 and y 0.02 gives the offset (-0.15, 0.3). The UV
    // scale is the reciprocal of the helper's, so 2 becomes 0.5, and its second part comes from z,
    // not y.
    eyeOffsets[i] = Vector4(p.x * scale, -(p.y * scale), 1 / sx, 1 / sz);
    eyeHighlightRotations[i].x = -r;
  }
}

engine::Transform* EyeLookNew::GetPivot() {
  if (engine::Transform* pivot = selfEyePivot.Get()) return pivot;
  return GetTransform();
}

Vector3 EyeLookNew::GetSelfToTargetVector(engine::Transform* pivot) { return lookAtTargetPosition - pivot->Position(); }

bool EyeLookNew::ShouldLookAtTarget() {
  engine::Transform* pivot = GetPivot();
  const Vector3 offset = GetSelfToTargetVector(pivot);
  // Squared lengths are compared, which avoids a square root; a target exactly at the range still
  // counts.
  if (offset.SqrMagnitude() > lookAtTargetRange * lookAtTargetRange) return false;
  // lookAtTargetAngleDot is the cosine of the widest angle from forward: 0.5 accepts targets up to
  // 60 degrees away.
  return Vector3::Dot(offset.Normalized(), pivot->Forward()) >= lookAtTargetAngleDot;
}

Vector2 EyeLookNew::ComputeLookAtTargetUVs() {
  // A target out of reach gives the centre position, and the eyes return there at limited speed,
  // as LimitUVMotion still applies.
  if (!ShouldLookAtTarget()) return {0, 0};
  const EyeLookData& data = Data();
  engine::Transform* pivot = GetPivot();
  const Vector3 d = GetSelfToTargetVector(pivot).Normalized();
  // A target 30 degrees to the right has a dot product of 0.5, so the default sidePivotScale of
  // -0.2 gives a u of -0.1.
  return {data.sidePivotScale * Vector3::Dot(d, pivot->Right().Normalized()),
          data.upPivotScale * Vector3::Dot(d, pivot->Up().Normalized())};
}

void EyeLookNew::LimitUVMotion(const Vector2& targetUVs) {
  const EyeLookData& data = Data();
  const float maxStep = engine::Time::DeltaTime() * data.maxUVPerSecond;
  for (std::size_t i = 0; i < eyeMaterials.size(); ++i) {
    // Starts from the offset last stored, whichever mode wrote it, so a switch to this mode
    // continues from the present gaze.
    const Vector2 current(eyeOffsets[i].x, eyeOffsets[i].y);
    const Vector2 delta = targetUVs - current;
    // At 0.8 per second and a frame of 0.05 s, maxStep is 0.04, so a distance of 0.1 is covered by
    // 40 percent in this frame.
    const float distance = delta.Magnitude();
    // Already there counts as arrived: a paused clock (no step at all) must not divide 0 by 0.
    Vector2 next = distance < maxStep || distance == 0 ? targetUVs : current + delta * (maxStep / distance);
    // The u range is mirrored for the right eye: -0.05..0.1 becomes -0.1..0.05. Negating and
    // swapping the ends keeps the lower bound first, which std::clamp requires; uMin must not
    // exceed uMax, nor vMin vMax.
    if (eyeMaterials[i].side == EyeSide::Right)
      next.x = std::clamp(next.x, -data.uMax, -data.uMin);
    else
      next.x = std::clamp(next.x, data.uMin, data.uMax);
    next.y = std::clamp(next.y, data.vMin, data.vMax);
    actualEyeUVs[i] = next;
  }
}

void EyeLookNew::ApplyLookAtTargetUVsToMaterial(const std::vector<Vector2>& uvs) {
  for (std::size_t i = 0; i < eyeMaterials.size() && i < uvs.size(); ++i) {
    // Scale and highlight rotation go back to neutral, or values from the animation mode would
    // stay on the eyes.
    eyeOffsets[i] = Vector4(uvs[i].x, uvs[i].y, 1, 1);
    eyeHighlightRotations[i].x = 0;
  }
}

void EyeLookNew::UpdateLookAtTargetMode() {
  LimitUVMotion(ComputeLookAtTargetUVs());
  ApplyLookAtTargetUVsToMaterial(actualEyeUVs);
}

// Overrides skip the speed limit and the clamping, and the list follows the left-then-right order
// of eyeMaterials.
void EyeLookNew::UpdateOverrideMode() { ApplyLookAtTargetUVsToMaterial({overrideLeftEyeUVs, overrideRightEyeUVs}); }

// Changes both the integer property and the shader keyword on each eye. It belongs after Start,
// which finds the materials and the property ID.
void EyeLookNew::SetMirrorHighlights(bool shouldMirror) {
  if (shouldMirror == mirrorHighlights) return;
  mirrorHighlights = shouldMirror;
  const std::string& keyword = Data().mirrorHighlightShaderKeyword;
  for (const EyeMaterial& eye : eyeMaterials) {
    engine::Material* material = eye.material.Get();
    if (!material) continue;
    material->SetInt(mirrorHighlightProperty, shouldMirror ? 1 : 0);
    if (shouldMirror)
      material->EnableKeyword(keyword);
    else
      material->DisableKeyword(keyword);
  }
}

void EyeLookNew::OnDestroy() {
  for (const EyeMaterial& eye : eyeMaterials)
    if (engine::Material* material = eye.material.Get()) engine::Destroy(material);
  eyeMaterials.clear();
}

}  // namespace Corvel
