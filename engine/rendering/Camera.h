#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/FlagOperators.h"
#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/math/Matrix4x4.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, Color = 2, SolidColor = 2, Depth = 3, Nothing = 4 };

enum class DepthTextureMode : int32_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
ENGINE_FLAG_OPERATORS(DepthTextureMode)

// The calls a camera makes to the behaviours on its own object while it renders (see
// Graphics::RenderFrame): before it culls, after it has rendered, and the image hook, which gets
// the finished image and must write the destination (null: the screen or the camera's target).
class CameraHooks {
 public:
  virtual ~CameraHooks() = default;
  virtual void OnPreCull() {}
  virtual void OnPostRender() {}
};
class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

// A camera's view settings: how it clears, its drawing order, its lens, what it sees and where it
// draws; nothing is drawn. Matrices follow the GL convention: camera space looks down -z, and the
// projection maps the view volume to -1..1 on all three axes.
class Camera : public Behaviour {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // The first enabled camera tagged "MainCamera" on an active object of the active scene; looked
  // up on every call, so a destroyed one is replaced by the next. Null when there is none.
  static Camera* Main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Camera*> AllCameras();
  // The same without a copy: the render step reads it every frame.
  static const std::vector<Camera*>& EnabledCameras();

  CameraClearFlags ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  // Cameras draw from the lowest depth up.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Vertical, in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  const Color& BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the view's height in world units, when orthographic.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }

  float NearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
  float FarClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float distance) { farClipPlane_ = distance; }

  // Bit per layer: the camera draws only objects whose layer bit is set.
  int32_t CullingMask() const { return cullingMask_; }
  void SetCullingMask(int32_t mask) { cullingMask_ = mask; }
  DepthTextureMode GetDepthTextureMode() const { return depthTextureMode_; }
  void SetDepthTextureMode(DepthTextureMode mode) { depthTextureMode_ = mode; }

  // Null: the screen.
  RenderTexture* TargetTexture() const { return targetTexture_.Get(); }
  void SetTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }
  // Several simultaneous colour targets with one depth buffer; kept until set again.
  void SetTargetBuffers(std::vector<RenderBuffer> colorBuffers, RenderBuffer depthBuffer) {
    targetColorBuffers_ = std::move(colorBuffers);
    targetDepthBuffer_ = depthBuffer;
  }
  const std::vector<RenderBuffer>& TargetColorBuffers() const { return targetColorBuffers_; }
  RenderBuffer TargetDepthBuffer() const { return targetDepthBuffer_; }

  // Draws every object with this shader (only those whose shader has the tag, when one is given).
  void SetReplacementShader(Shader* shader, std::string replacementTag) {
    replacementShader_ = shader;
    replacementTag_ = std::move(replacementTag);
  }
  void ResetReplacementShader() { SetReplacementShader(nullptr, {}); }
  Shader* ReplacementShader() const { return replacementShader_.Get(); }
  const std::string& ReplacementTag() const { return replacementTag_; }

  // The screen's, or the target texture's, width over height.
  float Aspect() const;
  // Flips z of the transform's world-to-local matrix (camera space looks down -z).
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;
  // A viewport point (x, y in 0..1 from the bottom left) at `distance` in front of the camera,
  // in world space.
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  // The inverse: x, y in 0..1 from the bottom left, z the distance in front of the camera. A
  // perspective point in the camera's own plane has no projection and lands on the centre.
  Vector3 WorldToViewportPoint(const Vector3& world) const;

  // Renders now, outside the frame's render step: recorded like the frame's own renders.
  void Render();

  static void DescribeFields(auto& f) {
    f.Field("clearFlags", &Camera::clearFlags_);
    f.Field("depth", &Camera::depth_);
    f.Field("fieldOfView", &Camera::fieldOfView_);
    f.Field("backgroundColor", &Camera::backgroundColor_);
    f.Field("orthographic", &Camera::orthographic_);
    f.Field("orthographicSize", &Camera::orthographicSize_);
    f.Field("nearClipPlane", &Camera::nearClipPlane_);
    f.Field("farClipPlane", &Camera::farClipPlane_);
    f.Field("cullingMask", &Camera::cullingMask_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  float depth_ = 0.0f;
  float fieldOfView_ = 60.0f;
  Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  int32_t cullingMask_ = -1;
  DepthTextureMode depthTextureMode_ = DepthTextureMode::None;
  Ref<RenderTexture> targetTexture_;
  std::vector<RenderBuffer> targetColorBuffers_;
  RenderBuffer targetDepthBuffer_;
  Ref<Shader> replacementShader_;
  std::string replacementTag_;
};

}  // namespace engine
