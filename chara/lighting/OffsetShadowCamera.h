#pragma once
// The offset drop shadow: this object's camera draws only the registered casters (moved to the
// caster layer while it culls and renders) into a screen-size target, which is published with
// the offset, depth bias and strength the character shaders read.
#include <vector>

#include "chara/animation/IOffsetShadowRenderers.h"
#include "chara/lighting/ScreenSizeRenderTargets.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"

namespace Corvel {

class OffsetShadowCamera : public engine::Behaviour, public engine::CameraHooks, public IOffsetShadowRenderers {
 public:
  static constexpr const char* kDropShadowKeyword = "GLOBAL_ENABLE_DROP_SHADOW";

  OffsetShadowCamera();

  float shadowStrength = 1;
  engine::Vector2 shadowOffset{-1, 1};
  float depthBias = 0.0001F;
  int shadowCasterLayer = 31;
  static inline int globalShadowOffsetProperty = 0;
  static inline int offsetShadowMapProperty = 0;
  static inline int offsetShadowDepthBiasProperty = 0;
  static inline int shadowStrengthProperty = 0;
  static inline int castOffsetShadowProperty = 0;
  engine::Ref<ScreenSizeRenderTargets> renderTargetController;
  int renderTargetIndex = 0;
  bool shadowsEnabled = true;
  bool previousShadowsEnabled = false;
  engine::Vector4 shadowOffsetVector;
  std::vector<engine::Ref<engine::SceneObject>> castingSceneObjects;
  std::vector<int> sceneObjectLayers;
  engine::Ref<engine::Camera> cameraComponent;

  // Renderers whose first marked material ("_CastOffsetShadow" non-zero) makes their object a
  // caster; each object is kept once, at its first place.
  void RegisterRenderers(const std::vector<engine::Renderer*>& newRenderers) override;
  // Drops the casters whose first renderer is among these.
  void UnregisterRenderers(const std::vector<engine::Renderer*>& renderersToRemove) override;
  void RetrieveSceneObjectLayers();
  // Touches the keyword only when the state changes.
  void ApplyShadows(bool enable);
  void ReacquireRenderTargets();

  void OnPreCull() override;
  void OnPostRender() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace Corvel
