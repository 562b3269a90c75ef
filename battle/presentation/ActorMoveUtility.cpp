/*
 * Measures gaps between actors on the ground plane, adding both body radii to each range so that
 * distances between centres can be compared with gaps between bodies. CheckRange builds on
 * CalcActorRange, which builds on BodyRadius; nothing here keeps state.
 */
#include "battle/presentation/ActorMoveUtility.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorExtension.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModelRecipe.h"
#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Battle {

float ActorMoveUtility::BodyRadius(const Actor& actor) {
  const auto& assets = actor.Assets();
  return assets && assets->recipe ? assets->recipe->bodyData.rangeRadius : ModelBodyData{}.rangeRadius;
}

float ActorMoveUtility::CalcActorRange(const Actor& self, const Actor& target, float range) {
  return BodyRadius(self) + BodyRadius(target) + range;
}

ActorMoveUtility::RangeResult ActorMoveUtility::CheckRange(Actor& self, Actor& target, float minRange,
                                                           float maxRange) {
  const engine::Vector3 a = self.GetTransform()->LocalPosition();
  const engine::Vector3 b = target.GetTransform()->LocalPosition();
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  const float d2 = dx * dx + dz * dz;
  // With radii of 0.5 each, a minimum of 1 and a maximum of 3, the limits are 2 and 4: a centre
  // distance of 1.9 is Near, 2 and 4 are both Inside, 4.1 is Far. Squares are compared, which
  // saves the root.
  const float rMin = CalcActorRange(self, target, minRange);
  const float rMax = CalcActorRange(self, target, maxRange);
  if (d2 < rMin * std::fabs(rMin)) return RangeResult::Near;
  if (d2 <= rMax * std::fabs(rMax)) return RangeResult::Inside;
  return RangeResult::Far;
}

bool ActorMoveUtility::CanTargetSee(Actor& self, Actor& target) {
  engine::Transform* t = self.GetTransform();
  const float yaw = ActorExtension::CalcLookAtAngleXZ(t->LocalPosition(), target.GetTransform()->LocalPosition()).y;
  // DeltaAngle wraps around the full turn: a facing of 350 and a bearing of 10 differ by 20, not
  // 340.
  const float diff = engine::Mathf::DeltaAngle(t->LocalEulerAngles().y, yaw);
  return std::fabs(diff) < 90.0f;
}

engine::Vector3 ActorMoveUtility::MovedPosition(const engine::Vector3& position, const engine::Quaternion& rotation,
                                                float angle, float distance) {
  // The angle turns about the rotation's own up axis, before the rotation applies. With no
  // rotation, an angle of 180 and a distance of 2 give a point 2 behind.
  return position + (rotation * engine::Quaternion::AngleAxis(angle, engine::Vector3::up)) * engine::Vector3::forward *
                        distance;
}

}  // namespace Battle
