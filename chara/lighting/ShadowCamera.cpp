/*
 * Renders a shadow map from a camera fitted around what the scene camera can see of a target, and
 * publishes the result to all shaders. Each Update makes sure the map exists, then either counts
 * down to collecting the target's renderers or fits totalBounds to them, and finally places the
 * camera from those bounds and pushes the globals. FitBounds must come before UpdateProjection,
 * because totalBounds is the only link between them. ShadowEnabler sits above such cameras and
 * activates or deactivates its child objects as a group.
 */
#include "chara/lighting/ShadowCamera.h"

#include <algorithm>

#include "engine/Transform.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(ShadowCamera);
ENGINE_REGISTER_TYPE(ShadowEnabler);

using engine::Shader;
using engine::Vector3;

void ShadowCamera::SetShadowTarget(engine::SceneObject* inShadowTarget) {
  shadowTarget = inShadowTarget;
  RefreshTargets();
}

// Starts a countdown: with 2, the next update only lowers it to 1, the second collects the
// renderers and reaches 0, and the third is the first to fit again. Meanwhile totalBounds keeps
// its last value and the projection is still updated from it.
void ShadowCamera::RefreshTargets() {
  shadowTargetRenderers.clear();
  needToRefreshRendererFrameCount = 2;
}

float ShadowCamera::GetMaxComponentSize(const Vector3& v) const { return std::max(v.x, std::max(v.y, v.z)); }

void ShadowCamera::Start() {
  renderTarget = std::make_unique<engine::RenderTexture>(shadowMapResolution, shadowMapResolution, shadowMapDepth,
                                                         shadowMapFormat);
  needToRefreshRendererFrameCount = 2;
  AcquireShadowMap();
}

// Runs from Start and again on every update, so a map the device has lost is created anew. The
// part after the shadowCamera test is one-time setup and is skipped once the camera has been
// found.
void ShadowCamera::AcquireShadowMap() {
  if (renderTarget && !renderTarget->IsCreated()) {
    if (renderTarget->Create()) {
      Shader::EnableKeyword(kDropShadowKeyword);
    } else {
      Shader::DisableKeyword(kDropShadowKeyword);
      renderTarget.reset();
    }
  }
  if (shadowCamera) return;
  shadowCamera = GetSceneObject()->GetComponent<engine::Camera>();
  if (!shadowCamera) return;
  if (renderTarget) {
    shadowCamera->SetEnabled(true);
    shadowCamera->SetTargetTexture(renderTarget.get());
    shadowCamera->SetReplacementShader(shadowMapShader.Get(), "");
  } else {
    // Without a map the camera stays off, and Update then returns at its first test, so no shadow
    // globals are pushed.
    shadowCamera->SetEnabled(false);
  }
}

void ShadowCamera::Update() {
  if (!shadowCamera || !shadowCamera->Enabled()) return;
  AcquireShadowMap();
  if (shadowTarget) {
    // The counter is lowered only while a target is set, so a refresh asked for without one waits
    // until there is one.
    if (needToRefreshRendererFrameCount < 1) {
      FitBounds();
    } else if (needToRefreshRendererFrameCount-- == 1) {
      CollectRenderers();
    }
  }
  UpdateProjection();
}

void ShadowCamera::CollectRenderers() {
  shadowTargetRenderers.clear();
  if (!shadowTarget) return;
  // Passing false leaves out inactive objects. A renderer activated later joins the list only at
  // the next collection, whereas one deactivated later is filtered out in FitBounds.
  for (engine::Renderer* renderer : shadowTarget->GetComponentsInChildren<engine::Renderer>(false))
    shadowTargetRenderers.emplace_back(renderer);
}

void ShadowCamera::FitBounds() {
  // Cleared first, so when nothing can be fitted the bounds are left at their default instead of
  // those of an earlier frame.
  totalBounds = engine::Bounds();
  // Catches a shadowTarget assigned directly to the field, without SetShadowTarget and its
  // countdown.
  if (shadowTarget.Get() != lastShadowTarget.Get()) {
    lastShadowTarget = shadowTarget;
    CollectRenderers();
  }
  // The subdivision counts divide the box size below, so each must be at least 1.
  if (!sceneCamera || shadowTargetRenderers.empty() || boundingBoxSubdivisionsX < 1 ||
      boundingBoxSubdivisionsY < 1 || boundingBoxSubdivisionsZ < 1)
    return;
  const Frustum planes = GetCameraFrustum(*sceneCamera);
  // The first cell seeds the region. Starting from default vectors instead would stretch the
  // region to include the default point.
  bool first = true;
  Vector3 regionMin;
  Vector3 regionMax;
  for (const auto& held : shadowTargetRenderers) {
    engine::Renderer* renderer = held.Get();
    if (!renderer || !renderer->GetSceneObject()->ActiveInHierarchy() ||
        renderer->ShadowCasting() == engine::ShadowCastingMode::Off)
      continue;
    const engine::Bounds bounds = renderer->GetBounds();
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    // Testing the whole box first saves the test of its cells, 4 * 4 * 8 = 128 of them with the
    // default subdivisions.
    if (!ShouldIncludeBounds(min, max, planes)) continue;
    // With the default subdivisions a box of 4 x 8 x 16 gives cells of 1 x 2 x 2. Only visible
    // cells count, so a large renderer that is partly in view does not spread the map over its
    // hidden part.
    const Vector3 cell(bounds.Size().x / static_cast<float>(boundingBoxSubdivisionsX),
                       bounds.Size().y / static_cast<float>(boundingBoxSubdivisionsY),
                       bounds.Size().z / static_cast<float>(boundingBoxSubdivisionsZ));
    Vector3 cellMin = min;
    for (int z = 0; z < boundingBoxSubdivisionsZ; ++z, cellMin.z += cell.z) {
      // The loops advance cellMin in place, so y must return to the box's edge for every z layer,
      // and x for every row.
      cellMin.y = min.y;
      for (int y = 0; y < boundingBoxSubdivisionsY; ++y, cellMin.y += cell.y) {
        cellMin.x = min.x;
        for (int x = 0; x < boundingBoxSubdivisionsX; ++x, cellMin.x += cell.x) {
          const Vector3 cellMax = cellMin + cell;
          if (!ShouldIncludeBounds(cellMin, cellMax, planes)) continue;
          if (first) {
            regionMin = cellMin;
            regionMax = cellMax;
            first = false;
          } else {
            regionMin = VectorMin(regionMin, cellMin);
            regionMax = VectorMax(regionMax, cellMax);
          }
        }
      }
    }
  }
  if (!first) totalBounds.SetMinMax(regionMin, regionMax);
}

ShadowCamera::Frustum ShadowCamera::GetCameraFrustum(const engine::Camera& camera) {
  const float nearDistance = camera.NearClipPlane();
  const float farDistance = camera.FarClipPlane();
  // The corners run around the viewport, so that each one and the next span one side plane. The
  // cross product below depends on this direction: for the first pair, a points up and b roughly
  // forward, and Cross(b, a) points left, out of the frustum.
  static constexpr float kCorners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  Vector3 nearPoints[4];
  Vector3 farPoints[4];
  for (int i = 0; i < 4; ++i) {
    nearPoints[i] = camera.ViewportToWorldPoint({kCorners[i][0], kCorners[i][1], nearDistance});
    farPoints[i] = camera.ViewportToWorldPoint({kCorners[i][0], kCorners[i][1], farDistance});
  }
  Frustum planes;
  for (int i = 0; i < 4; ++i) {
    const Vector3 a = (nearPoints[(i + 1) % 4] - nearPoints[i]).Normalized();
    const Vector3 b = (farPoints[i] - nearPoints[i]).Normalized();
    planes[i] = {nearPoints[i], Vector3::Cross(b, a).Normalized()};
  }
  const Vector3 forward = camera.GetTransform()->Forward();
  // The near and far planes are perpendicular to the view direction, so any one of their corners
  // serves as origin.
  planes[4] = {nearPoints[0], -forward};
  planes[5] = {farPoints[0], forward};
  return planes;
}

// A box beyond the meeting of two planes can pass although it is out of view. That only makes the
// fitted region larger; a visible box is never dropped.
bool ShadowCamera::ShouldIncludeBounds(const Vector3& boundsMin, const Vector3& boundsMax, const Frustum& planes) {
  const Vector3 corners[8] = {
      {boundsMin.x, boundsMin.y, boundsMin.z}, {boundsMax.x, boundsMin.y, boundsMin.z},
      {boundsMin.x, boundsMax.y, boundsMin.z}, {boundsMax.x, boundsMax.y, boundsMin.z},
      {boundsMin.x, boundsMin.y, boundsMax.z}, {boundsMax.x, boundsMin.y, boundsMax.z},
      {boundsMin.x, boundsMax.y, boundsMax.z}, {boundsMax.x, boundsMax.y, boundsMax.z},
  };
  for (const Plane& plane : planes) {
    bool allOutside = true;
    for (const Vector3& corner : corners) {
      // One corner on or inside the plane is enough to keep the box for this plane, hence the
      // early break.
      if (Vector3::Dot(corner - plane.origin, plane.normal) <= 0) {
        allOutside = false;
        break;
      }
    }
    if (allOutside) return false;
  }
  return true;
}

void ShadowCamera::UpdateProjection() {
  engine::Transform* self = GetTransform();
  shadowCamera->SetOrthographic(true);
  const Vector3 center = totalBounds.Center();
  Vector3 up = self->Up();
  Vector3 lightForward = self->Forward();
  if (shadowLight) {
    engine::Transform* light = shadowLight->GetTransform();
    lightForward = light->Forward();
    // Steps back from the centre against the light by half the clip range, leaving depth both in
    // front of and behind the bounds. With clip planes at 1 and 101 the camera stands 50 units
    // away.
    self->SetPosition(center -
                      lightForward * ((shadowCamera->FarClipPlane() - shadowCamera->NearClipPlane()) * 0.5F));
    up = light->Up();
  }
  // Comes after the move, because the direction to the centre depends on the position. Without a
  // light the camera stays where it is and only turns.
  self->LookAt(center, up);
  // The orthographic size is half the height of the view. The largest extent serves for all
  // directions, with a margin of a fifth: extents of 1, 2 and 0.5 give 2.4. Empty bounds still
  // give 0.012, so the projection does not collapse.
  shadowCamera->SetOrthographicSize(std::max(GetMaxComponentSize(totalBounds.Extents()), 0.01F) * 1.2F);
  // Read only after the position, rotation and size are set; read earlier, the matrices would
  // belong to the previous frame's framing.
  worldToCameraTransform = shadowCamera->WorldToCameraMatrix();
  projectionTransform = shadowCamera->ProjectionMatrix();
  // Without a light the camera's own view direction stands for it.
  shadowLightDir = engine::Vector4(lightForward.x, lightForward.y, lightForward.z, 0);
  PushGlobals();
}

void ShadowCamera::PushGlobals() const {
  Shader::SetGlobalMatrix("ShadowLightViewMtx", worldToCameraTransform);
  Shader::SetGlobalMatrix("ShadowLightProjMtx", projectionTransform);
  Shader::SetGlobalTexture("ShadowMap", renderTarget.get());
  Shader::SetGlobalVector("ShadowLightDir", shadowLightDir);
  Shader::SetGlobalFloat("ShadowStrength", shadowStrength);
}

void ShadowEnabler::SetShadowsEnabled(bool newEnable) {
  enableShadows = newEnable;
  // Recorded here so that the next Update sees no difference and does not apply the same change
  // again.
  lastEnableShadows = newEnable;
  engine::Transform* self = GetTransform();
  for (int i = 0; i < self->ChildCount(); ++i) self->GetChild(i)->GetSceneObject()->SetActive(newEnable);
  if (!newEnable) Shader::DisableKeyword(ShadowCamera::kDropShadowKeyword);
}

}  // namespace Chara::Lighting
