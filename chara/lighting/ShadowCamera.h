#pragma once
// An orthographic camera rendering a shadow map along the shadow light, framed every frame on
// the cells of its target's casting renderers that the scene camera can see. The map and the
// light's matrices are published as global shader values.
#include <array>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"

namespace Chara::Lighting {

class ShadowCamera : public engine::Behaviour {
 public:
  static constexpr const char* kDropShadowKeyword = "GLOBAL_ENABLE_DROP_SHADOW";

  struct Plane {
    engine::Vector3 origin;
    engine::Vector3 normal;  // unit length, out of the frustum
  };
  using Frustum = std::array<Plane, 6>;

  float shadowStrength = 1;
  engine::Ref<engine::Camera> sceneCamera;
  engine::Ref<engine::SceneObject> shadowLight;
  engine::Ref<engine::SceneObject> shadowTarget;
  int boundingBoxSubdivisionsX = 4;
  int boundingBoxSubdivisionsY = 4;
  int boundingBoxSubdivisionsZ = 8;
  int shadowMapResolution = 2048;
  int shadowMapDepth = 24;
  engine::RenderTextureFormat shadowMapFormat = engine::RenderTextureFormat::RFloat;
  engine::Ref<engine::Shader> shadowMapShader;
  engine::Matrix4x4 worldToCameraTransform;
  engine::Matrix4x4 projectionTransform;
  engine::Vector4 shadowLightDir;
  std::unique_ptr<engine::RenderTexture> renderTarget;
  engine::Ref<engine::Camera> shadowCamera;
  engine::Bounds totalBounds;
  engine::Ref<engine::SceneObject> lastShadowTarget;
  std::vector<engine::Ref<engine::Renderer>> shadowTargetRenderers;
  int needToRefreshRendererFrameCount = 0;

  void SetShadowTarget(engine::SceneObject* inShadowTarget);
  void RefreshTargets();
  bool IsInitialized() const { return renderTarget && renderTarget->IsCreated(); }

  static Frustum GetCameraFrustum(const engine::Camera& camera);
  // Conservative: false only when all eight corners are strictly outside one plane.
  static bool ShouldIncludeBounds(const engine::Vector3& boundsMin, const engine::Vector3& boundsMax,
                                  const Frustum& planes);
  float GetMaxComponentSize(const engine::Vector3& v) const;
  static engine::Vector3 VectorMin(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3::Min(a, b);
  }
  static engine::Vector3 VectorMax(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3::Max(a, b);
  }

  // The fitting of one frame, public for measurement.
  void FitBounds();

  static void DescribeFields(auto& f) {
    f.Field("shadowStrength", &ShadowCamera::shadowStrength);
    f.Field("sceneCamera", &ShadowCamera::sceneCamera);
    f.Field("shadowLight", &ShadowCamera::shadowLight);
    f.Field("shadowTarget", &ShadowCamera::shadowTarget);
    f.Field("boundingBoxSubdivisionsX", &ShadowCamera::boundingBoxSubdivisionsX);
    f.Field("boundingBoxSubdivisionsY", &ShadowCamera::boundingBoxSubdivisionsY);
    f.Field("boundingBoxSubdivisionsZ", &ShadowCamera::boundingBoxSubdivisionsZ);
    f.Field("shadowMapResolution", &ShadowCamera::shadowMapResolution);
    f.Field("shadowMapDepth", &ShadowCamera::shadowMapDepth);
    f.Field("shadowMapFormat", &ShadowCamera::shadowMapFormat);
    f.Field("shadowMapShader", &ShadowCamera::shadowMapShader);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void AcquireShadowMap();
  void CollectRenderers();
  void UpdateProjection();
  void PushGlobals() const;
};

// Holds the shadow cameras as its direct children and switches them, and the drop-shadow
// keyword, off together.
class ShadowEnabler : public engine::Behaviour {
 public:
  bool enableShadows = false;
  bool lastEnableShadows = false;

  void SetShadowsEnabled(bool newEnable);

  static void DescribeFields(auto& f) { f.Field("enableShadows", &ShadowEnabler::enableShadows); }

 protected:
  void Start() override { SetShadowsEnabled(enableShadows); }
  void Update() override {
    if (enableShadows != lastEnableShadows) SetShadowsEnabled(enableShadows);
  }
};

}  // namespace Chara::Lighting
