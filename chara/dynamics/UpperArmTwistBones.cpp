/*
 * Realigns the twist bones of each arm in LateUpdate, from the current positions of the upper arm
 * and forearm. Each bone is aimed along the arm, turned so that the chosen axis lies on that line,
 * then moved onto it.
 */
#include "chara/dynamics/UpperArmTwistBones.h"

#include "engine/SceneObject.h"
#include "engine/math/Quaternion.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(UpperArmTwistBones);

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Multiplying on the right turns about the bone's own axes, so a second call works on axes the
// first has already turned.
void TurnAboutOwnAxis(Transform& t, float degrees, const Vector3& axis) {
  t.SetRotation(t.Rotation() * Quaternion::AngleAxis(degrees, axis));
}

}  // namespace

void UpperArmTwistBones::OrientTwistBones(const TwistBones& bones, ArmSide side) {
  Transform* upper = bones.upperArmBone.Get();
  Transform* fore = bones.forearmBone.Get();
  if (!upper || !fore) return;
  const Vector3 origin = upper->Position();
  const Vector3 along = (fore->Position() - origin).Normalized();
  const bool right = side == ArmSide::Right;
  for (const auto& ref : bones.twistBones) {
    Transform* t = ref.Get();
    if (!t) continue;
    // Keeps the bone's distance from the upper arm, even if it had drifted sideways off the line.
    const float distance = Vector3::Distance(t->Position(), origin);
    t->SetRotation(Quaternion::LookRotation(along, upper->Forward()));
    switch (bones.upAxis) {
      case Axis::Y:
        if (right) {
          TurnAboutOwnAxis(*t, -90, Vector3::right);
        } else {
          // The sides are mirrored: Y ends up pointing towards the forearm on the left and away
          // from it on the right.
          TurnAboutOwnAxis(*t, 90, Vector3::right);
          TurnAboutOwnAxis(*t, 180, Vector3::up);
        }
        break;
      case Axis::X:
        TurnAboutOwnAxis(*t, right ? -90.0F : 90.0F, Vector3::up);
        TurnAboutOwnAxis(*t, -90, Vector3::right);
        break;
      // LookRotation has already laid Z along the arm.
      case Axis::Z:
        break;
    }
    t->SetPosition(origin + along * distance);
  }
}

void UpperArmTwistBones::LateUpdate() {
  OrientTwistBones(leftArmTwistBones, ArmSide::Left);
  OrientTwistBones(rightArmTwistBones, ArmSide::Right);
}

}  // namespace Corvel
