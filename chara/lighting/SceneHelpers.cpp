/*
 * Small behaviours that adjust their own object or its camera every frame. Rotator and
 * MotionCamera do nothing until their flags are switched on. MatchCameraToParent finds its cameras
 * once in Start and copies the projection in Update, while MotionCamera works on the nodes last
 * found by SetFollowObject.
 */
#include "chara/lighting/SceneHelpers.h"

#include "chara/dynamics/SceneObjectUtil.h"
#include "engine/Application.h"
#include "engine/Time.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(FitPlaneToScreen);
ENGINE_REGISTER_TYPE(Rotator);
ENGINE_REGISTER_TYPE(MatchCameraToParent);
ENGINE_REGISTER_TYPE(MotionCamera);

void FitPlaneToScreen::Update() {
  engine::Transform* t = GetSceneObject()->GetTransform();
  const engine::Vector3 scale = t->LocalScale();
  // The casts keep the fraction: 1920 x 1080 gives about 1.78, where integer division would give
  // 1.
  t->SetLocalScale({static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()), scale.y,
                    scale.z});
}

void Rotator::Update() {
  if (!isRotating) return;
  // Scaling by the frame time keeps the speed independent of frame rate: 20 degrees per second
  // over 0.05 s turns 1 degree.
  const float angle = speed * engine::Time::DeltaTime();
  engine::Transform* t = GetSceneObject()->GetTransform();
  if (space == Space::Self) {
    t->Rotate(axis, angle, true);
  } else if (space == Space::World) {
    // Read every frame, so a moving pivot is followed; origin serves when there is none.
    const engine::Transform* p = pivot.Get();
    t->RotateAround(p ? p->Position() : origin, axis, angle);
  }
}

void MatchCameraToParent::Start() {
  cameraComponent = GetSceneObject()->GetComponent<engine::Camera>();
  // The search starts at the parent so that it does not find this object's own camera.
  if (engine::SceneObject* parent = GetSceneObject()->Parent()) parentCamera = parent->GetComponentInParent<engine::Camera>(true);
  engine::Transform* t = GetSceneObject()->GetTransform();
  t->SetLocalScale(engine::Vector3::one);
  t->SetLocalRotation(engine::Quaternion::identity);
  t->SetLocalPosition(engine::Vector3::zero);
}

void MatchCameraToParent::Update() {
  engine::Camera* from = parentCamera.Get();
  engine::Camera* to = cameraComponent.Get();
  if (!from || !to) return;
  to->SetOrthographic(from->Orthographic());
  to->SetFieldOfView(from->FieldOfView());
  to->SetNearClipPlane(from->NearClipPlane());
  to->SetFarClipPlane(from->FarClipPlane());
}

void MotionCamera::SetFollowObject(const engine::SceneObject* root, std::string_view cameraName,
                                   std::string_view targetName) {
  if (!engine::IsAlive(root)) {
    cameraObject = nullptr;
    cameraTarget = nullptr;
    return;
  }
  constexpr auto kIgnore = SceneObjectUtil::SearchOptions::IgnoreNamespace;
  cameraObject = SceneObjectUtil::FindChildByName(root, cameraName, kIgnore);
  cameraTarget = SceneObjectUtil::FindChildByName(root, targetName, kIgnore);
}

void MotionCamera::Update() {
  const engine::Transform* node = cameraObject.Get();
  if (!isFollowing || !node) return;
  engine::Transform* t = GetSceneObject()->GetTransform();
  t->SetRotation(node->Rotation());
  // The animated node looks down its -z: turn round to look the way it does.
  t->SetForward(-t->Forward());
  // Position comes before LookAt, which aims from where the object stands and replaces the
  // rotation set above.
  t->SetPosition(node->Position());
  if (const engine::Transform* target = cameraTarget.Get()) t->LookAt(target->Position(), node->Up());
}

}  // namespace Corvel
