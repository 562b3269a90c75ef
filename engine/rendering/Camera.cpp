/*
 * Keeps the list of enabled cameras and turns a camera's lens settings into matrices and point
 * conversions. Enabling appends to the list and disabling erases from it, so list order decides
 * which match Main returns. Aspect feeds the projection and both viewport conversions, so a change
 * of target texture or screen size alters all three at their next call.
 */
#include "engine/rendering/Camera.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/detail/StepStorage.h"
#include "engine/rendering/Graphics.h"

namespace engine {

ENGINE_REGISTER_TYPE(Camera);

namespace {
std::vector<Camera*>& EnabledList() {
  static std::vector<Camera*> cameras;
  static ResetHookRegistration reset([] { cameras.clear(); });
  static const detail::StorageRecord recorded(detail::stepStorage.enabledCameras, cameras);
  return cameras;
}
}  // namespace

void Camera::OnEnable() {
  EnabledList().push_back(this);
  detail::stepPending.enabledCameras = true;
}

void Camera::OnDisable() { std::erase(EnabledList(), this); }

const std::vector<Camera*>& Camera::EnabledCameras() { return EnabledList(); }

// Tagged cameras in scenes other than the active one are passed over, even when they were enabled
// earlier.
Camera* Camera::Main() {
  Scene* active = SceneManager::GetActiveScene();
  for (Camera* camera : AllCameras())
    if (camera->GetSceneObject()->CompareTag(kMainCameraTag) && camera->GetSceneObject()->GetScene() == active)
      return camera;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() { return EnabledList(); }

float Camera::Aspect() const {
  const RenderTexture* target = TargetTexture();
  const int width = target ? target->Width() : Screen::Width();
  const int height = target ? target->Height() : Screen::Height();
  // A zero height yields a square aspect instead of a division by zero.
  return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0F;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  // The flip is on the left, so it applies after the move into local space: a point 5 ahead ends
  // at z = -5.
  return Matrix4x4::Scale(Vector3(1, 1, -1)) * GetTransform()->WorldToLocalMatrix();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  const float n = nearClipPlane_;
  const float f = farClipPlane_;
  const float aspect = Aspect();
  Matrix4x4 m = Matrix4x4::zero;
  if (orthographic_) {
    const float top = orthographicSize_;
    const float right = top * aspect;
    m(0, 0) = 1.0F / right;
    m(1, 1) = 1.0F / top;
    // With the offset below, z = -n maps to -1 and z = -f to 1.
    m(2, 2) = -2.0F / (f - n);
    m(2, 3) = -(f + n) / (f - n);
    m(3, 3) = 1.0F;
    return m;
  }
  const float cot = 1.0F / std::tan(fieldOfView_ * 0.5F * Mathf::Deg2Rad);
  m(0, 0) = cot / aspect;
  m(1, 1) = cot;
  m(2, 2) = -(f + n) / (f - n);
  m(2, 3) = -2.0F * f * n / (f - n);
  // Makes w equal to -z, the distance ahead, so the later divide by w shrinks far objects.
  m(3, 2) = -1.0F;
  return m;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float distance = viewport.z;
  const float halfHeight =
      orthographic_ ? orthographicSize_ : distance * std::tan(fieldOfView_ * 0.5F * Mathf::Deg2Rad);
  const float halfWidth = halfHeight * Aspect();
  // Local space has +z ahead, so distance goes in unflipped. At 60 degrees and distance 10,
  // viewport y = 1 gives local y of about 5.77.
  const Vector3 local((viewport.x * 2.0F - 1.0F) * halfWidth, (viewport.y * 2.0F - 1.0F) * halfHeight, distance);
  return GetTransform()->TransformPoint(local);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 local = GetTransform()->InverseTransformPoint(world);
  const float distance = local.z;
  const float halfHeight =
      orthographic_ ? orthographicSize_ : distance * std::tan(fieldOfView_ * 0.5F * Mathf::Deg2Rad);
  const float halfWidth = halfHeight * Aspect();
  // Also catches an orthographic size of zero. Behind a perspective camera both halves are
  // negative, so x and y come out mirrored; callers can tell by the negative z.
  if (halfHeight == 0.0F || halfWidth == 0.0F) return {0.5F, 0.5F, distance};
  return {(local.x / halfWidth + 1.0F) * 0.5F, (local.y / halfHeight + 1.0F) * 0.5F, distance};
}

void Camera::Render() { Graphics::RecordRender(*this); }

}  // namespace engine
