#pragma once
// Screen effects on a camera: the image-hook effects draw the finished image (source) into the
// destination through their material's passes, or copy it when they have no material; the skin
// transmission and glow effects wire render textures between cameras and materials each frame.
#include <memory>
#include <string>
#include <vector>

#include "chara/lighting/ScreenSizeRenderTargets.h"
#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"

namespace Corvel {

// Hands render targets to a material's texture properties at start and every frame.
class SetRenderTargetsToMaterial : public engine::Behaviour {
 public:
  struct TextureInfo {
    int targetIndex = 0;
    std::string shaderProperty = "_MainTex";
  };
  engine::Ref<ScreenSizeRenderTargets> renderTargets;
  // Empty: the material instance of the renderer on the same object.
  engine::Ref<engine::Material> material;
  std::vector<TextureInfo> textureInfos{TextureInfo{}};

  void Apply();

 protected:
  void Start() override { Apply(); }
  void Update() override { Apply(); }
};

// The effect's own material: made from its shader, or an authored one.
class PostEffectMaterial {
 public:
  engine::Material* Get() const { return material_.Get(); }
  void Set(engine::Material* material) { material_ = material; }
  // Makes one from the shader when there is none (and a shader is set); replaces a differing
  // shader of an existing one when asked. Whether there is a material.
  bool Acquire(engine::Shader* shader, bool replaceShader);

 private:
  engine::Ref<engine::Material> material_;
  std::unique_ptr<engine::Material> owned_;
};

class PassThroughPostEffect : public engine::Behaviour, public engine::ImageEffect {
 public:
  engine::Ref<ScreenSizeRenderTargets> textureSource;
  int textureSourceIndex = 0;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};

class BlendPostEffect : public engine::Behaviour, public engine::ImageEffect {
 public:
  struct SourceTextureInfo {
    engine::Ref<ScreenSizeRenderTargets> sourceTextures;
    int sourceTextureIndex = 0;
    std::string targetShaderProperty;
  };
  struct FloatProperty {
    std::string shaderProperty;
    float value = 0;
  };
  struct VectorProperty {
    std::string shaderProperty;
    engine::Vector4 value;
  };
  struct ColorProperty {
    std::string shaderProperty;
    engine::Color value;
  };
  struct TextureProperty {
    std::string shaderProperty;
    engine::Ref<engine::Texture> value;
  };

  std::string identifier;
  float blendAmount = 1;
  engine::Ref<engine::Shader> effectShader;
  std::vector<SourceTextureInfo> sourceTextureInfos;
  std::vector<FloatProperty> floatProperties;
  std::vector<VectorProperty> vectorProperties;
  std::vector<ColorProperty> colorProperties;
  std::vector<TextureProperty> textureProperties;
  PostEffectMaterial effectMaterial;

  bool AcquireMaterial() { return effectMaterial.Acquire(effectShader.Get(), true); }
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

 protected:
  void Start() override { AcquireMaterial(); }
};

class BrightnessContrastPostEffect : public engine::Behaviour, public engine::ImageEffect {
 public:
  float brightness = 1;
  float contrast = 1;
  engine::Ref<engine::Shader> effectShader;
  PostEffectMaterial effectMaterial;

  bool AcquireMaterial() { return effectMaterial.Acquire(effectShader.Get(), true); }
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};

class EdgeFilterPostEffect : public engine::Behaviour, public engine::ImageEffect {
 public:
  float blendAmount = 1;
  float visualization = 0;
  float showMask = 0;
  float posterize = 1;
  float pixelScale = 1;
  engine::Ref<ScreenSizeRenderTargets> maskSourceTarget;
  engine::Color effectColor = engine::Color::white;
  engine::Ref<engine::Shader> effectShader;
  PostEffectMaterial effectMaterial;

  bool AcquireMaterial() { return effectMaterial.Acquire(effectShader.Get(), true); }
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
};

// A separable blur: horizontally into an image of its own, then vertically into the destination.
class SSSBlurPostEffect : public engine::Behaviour, public engine::ImageEffect {
 public:
  float showMask = 0;
  float pixelScale = 1;
  engine::Ref<ScreenSizeRenderTargets> maskSourceTarget;
  engine::Ref<engine::Shader> effectShader;
  PostEffectMaterial effectMaterial;

  bool AcquireMaterial() { return effectMaterial.Acquire(effectShader.Get(), false); }
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

 private:
  std::unique_ptr<engine::RenderTexture> firstPass_;
};

class SkinTransmissionPostEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> firstPassCamera;
  engine::Ref<engine::Camera> secondPassCamera;
  engine::Ref<engine::Material> firstPassMaterial;
  engine::Ref<engine::Material> secondPassMaterial;
  engine::Ref<engine::RenderTexture> mainFrameBuffer;
  engine::Ref<engine::RenderTexture> skinMaskTexture;

  // Remade at the main frame buffer's size when missing, of another size or lost on the device;
  // the one it replaces is released.
  engine::RenderTexture* GetBlurPassTexture();
  static bool DoTextureSizesMatch(const engine::Texture* a, const engine::Texture* b);

 protected:
  void Update() override;

 private:
  std::unique_ptr<engine::RenderTexture> mBlurPassTexture;
};

class GlowPostEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::Renderer> blurRenderRenderer;
  engine::Ref<engine::Renderer> frameBufferRenderer;
  int screenWidth = 0;
  int screenHeight = 0;

  engine::RenderTexture* FrameBuffer() const { return frameBuffer_.get(); }
  engine::RenderTexture* BlurMask() const { return blurMask_.get(); }
  // Remakes both images when the screen size changed; the replaced ones are released.
  void Rebuild();

 protected:
  void Start() override { Rebuild(); }
  void Update() override { Rebuild(); }

 private:
  std::unique_ptr<engine::RenderTexture> frameBuffer_;
  std::unique_ptr<engine::RenderTexture> blurMask_;
};

}  // namespace Corvel
