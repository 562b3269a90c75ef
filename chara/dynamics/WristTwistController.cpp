/*
 * Twists a bone by an angle measured from how far the hand has turned since Start. Start stores
 * the rest pose of both bones, and UpdateConstraint measures against it.
 */
#include "chara/dynamics/WristTwistController.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(WristTwistController);

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void WristTwistController::Start() {
  const engine::Transform* hand = handBone.Get();
  if (!hand) return;
  const engine::Transform* own = GetTransform();
  initialPosition = own->LocalPosition();
  initialRotation = own->LocalRotation();
  initialHandRotation = hand->LocalRotation();
  inverseInitialHandRotation = Quaternion::Inverse(initialHandRotation);
}

void WristTwistController::UpdateConstraint() {
  const engine::Transform* hand = handBone.Get();
  if (!hand) return;
  engine::Transform* own = GetTransform();
  const Quaternion animated = own->LocalRotation();
  // Equals the identity while the hand is in its rest pose.
  const Quaternion swing = inverseInitialHandRotation * hand->LocalRotation();
  float alpha = std::acos(Mathf::Clamp((swing * Vector3::forward).Normalized().z, -1.0F, 1.0F)) * Mathf::Rad2Deg;
  // The arc cosine loses the sign, so the swung up vector supplies it: +30 degrees about X gives
  // it z = 0.5, -30 gives -0.5.
  if ((swing * Vector3::up).z < 0) alpha = -alpha;
  const Quaternion twisted = initialRotation * Quaternion::AngleAxis(alpha, Vector3::right);
  own->SetLocalRotation(Quaternion::Lerp(animated, twisted, weight));
  // Scale and position are reset whatever the weight; only the rotation is blended.
  own->SetLocalScale(Vector3::one);
  own->SetLocalPosition(initialPosition);
}

}  // namespace Corvel
