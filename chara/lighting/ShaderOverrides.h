/*
 * Declares a static switchboard for shader render modes and a handful of scene components that
 * feed shader globals or a camera. The switchboard stores nothing itself: the current mode exists
 * only as the values of its global integers, so it cannot be read back from here. Each component
 * carries its settings as public fields, lists the stored ones in DescribeFields, and does its
 * work in Update, with Start used where a camera or property ids must be found first.
 */
#pragma once
// The character shaders' global render-mode switches and override colour, set by the developer
// viewers and the frame exporter, and the small components that push outline, fog, light-frame
// and painter values or give a camera a replacement shader.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Shader.h"
#include "engine/ui/Texture.h"

namespace Chara::Lighting {

class ShaderOverrides {
 public:
  // These strings are the names the shaders read, so they must change together with the shaders.
  // Each is a global integer, 0 for off and 1 for on. Some constants differ in wording from their
  // string, such as kCastShadowColorOnlyOption and "_RenderDropShadowColor"; the string is what
  // counts.
  static constexpr const char* kForceConstantOption = "_ForceConstant";
  static constexpr const char* kForceNoOutlineOption = "_ForceNoOutline";
  static constexpr const char* kRenderAsSolidColorOption = "_RenderAsSolidColor";
  static constexpr const char* kRenderOutlineOnlyOption = "_RenderOutlineOnly";
  static constexpr const char* kRenderOutlineAsSolidColorOption = "_RenderOutlineAsSolidColor";
  static constexpr const char* kCastShadowColorOnlyOption = "_RenderDropShadowColor";
  static constexpr const char* kCastShadowMaskOnlyOption = "_RenderDropShadowMask";
  static constexpr const char* kDisableCastShadowOption = "_DisableDropShadow";

  // The numbers are written out, so an entry can be moved without changing its value. A new mode
  // also needs a case in OverrideShaders, or it will set the colour only.
  enum class EShaderType : int32_t {
    kOriginal = 0,
    kConstant = 1,
    kFacet = 2,
    kDisableOutline = 3,
    kDisableOutlineAndCastShadow = 4,
    kSolidColorNoOutline = 5,
    kRenderOutlineOnly = 6,
    kRenderOutlineAlphaOnly = 7,
    kNoReflection = 8,
    kNoDoubleToon = 9,
    kNoSpecular = 10,
    kCastShadowColorOnly = 11,
    kCastShadowMaskOnly = 12,
  };

  // Not neutral about the colour: it puts white in place of any colour set by an earlier call.
  static void OverrideShaders(EShaderType mode) { OverrideShaders(mode, engine::Color::white); }
  // Sets "_OverrideColor", then the mode's switches; modes without switches leave them as they are.
  static void OverrideShaders(EShaderType mode, const engine::Color& renderColor);
  // Clears the switches only; "_OverrideColor" keeps its last value.
  static void ResetShaders();
};

class SetCameraShader : public engine::Behaviour {
 public:
  engine::Ref<engine::Shader> cameraShader;
  // Found on the same object by Start and not listed in DescribeFields, so a value set before
  // Start is overwritten.
  engine::Ref<engine::Camera> mCamera;

  static void DescribeFields(auto& f) { f.Field("cameraShader", &SetCameraShader::cameraShader); }

 protected:
  void Start() override { mCamera = GetSceneObject()->GetComponent<engine::Camera>(); }
  void Update() override;
};

// Stored with the scene; nothing reads it at run time.
class SetGlobalPlaceholderTexture : public engine::Behaviour {
 public:
  engine::Ref<engine::Texture> placeholderTexture;
  std::string shaderParameter;

  static void DescribeFields(auto& f) {
    f.Field("placeholderTexture", &SetGlobalPlaceholderTexture::placeholderTexture);
    f.Field("shaderParameter", &SetGlobalPlaceholderTexture::shaderParameter);
  }
};

// Publishes the right and up axes of its own transform as global vectors, so the object has to be
// turned with the light it stands for.
class SetTransformToShader : public engine::Behaviour {
 public:
  // The names are fields, so two of these components can feed different globals. With equal names
  // the one updated last wins.
  std::string rightDirParam = "_LightRightDir";
  std::string upDirParam = "_LightUpDir";

  static void DescribeFields(auto& f) {
    f.Field("rightDirParam", &SetTransformToShader::rightDirParam);
    f.Field("upDirParam", &SetTransformToShader::upDirParam);
  }

 protected:
  void Update() override;
};

class OutlineController : public engine::Behaviour {
 public:
  // May be left empty; Update then fills it with the main camera.
  engine::Ref<engine::Camera> characterCamera;
  float outlineSize = 1;
  float outlinePatternSize = 5;
  float outlineBias = 0.00012F;
  // Not sent as it is: Update doubles it and divides it by the camera's field of view.
  float outlineScaleMax = 20;
  // The ids are static because a property name has the same id for every controller; each Start
  // just stores the same numbers again.
  static inline int32_t outlineThicknessId = 0;
  static inline int32_t outlinePatternSizeId = 0;
  static inline int32_t globalOutlineDepthBiasId = 0;
  static inline int32_t outlineScaleMaxId = 0;

  static void DescribeFields(auto& f) {
    f.Field("characterCamera", &OutlineController::characterCamera);
    f.Field("outlineSize", &OutlineController::outlineSize);
    f.Field("outlinePatternSize", &OutlineController::outlinePatternSize);
    f.Field("outlineBias", &OutlineController::outlineBias);
    f.Field("outlineScaleMax", &OutlineController::outlineScaleMax);
  }

 protected:
  void Start() override;
  void Update() override;
};

class FogController : public engine::Behaviour {
 public:
  // Turning this off does not stop the updates: the colour is still sent, with fixed parameters in
  // place of the four fields below.
  bool enableFog = true;
  // Given in gamma space; Update converts it to linear before sending it.
  engine::Color color{0, 0, 0, 0};
  // The four limits travel in one vector: heights in x and y, distances in z and w.
  float minHeight = 0;
  float maxHeight = 1;
  float minDistance = 1;
  float maxDistance = 2;

  static void DescribeFields(auto& f) {
    f.Field("enableFog", &FogController::enableFog);
    f.Field("color", &FogController::color);
    f.Field("minHeight", &FogController::minHeight);
    f.Field("maxHeight", &FogController::maxHeight);
    f.Field("minDistance", &FogController::minDistance);
    f.Field("maxDistance", &FogController::maxDistance);
  }

 protected:
  void Update() override;
};

class PainterEffect : public engine::Behaviour {
 public:
  // Bound as a global texture, so it reaches every shader that reads "ShadingTexture", not just
  // this object's material.
  engine::Ref<engine::Texture> painterEffectTexture;

  static void DescribeFields(auto& f) { f.Field("painterEffectTexture", &PainterEffect::painterEffectTexture); }

 protected:
  void Update() override;
};

}  // namespace Chara::Lighting
