#pragma once
// A figure shown outside battles (the viewers and the lobby): its model and, when it has one,
// its weapon. Carried by the built-in template "Templates/MotionActor" with its motion-offset
// absorber and its animation.
#include <memory>

#include "battle/resources/ActorModel.h"
#include "battle/resources/ActorWeapon.h"
#include "engine/Behaviour.h"

namespace Battle {

class AbsorbMotionOffset;
class ActorAnimation;

class MotionActor : public engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "Templates/MotionActor";

  std::shared_ptr<ActorModel> actorModel;
  engine::Ref<ActorWeapon> weapon;

  AbsorbMotionOffset* absorbMotionOffset() const;
  ActorAnimation* actorAnimation() const;

  static void DescribeFields(auto&) {}
};

}  // namespace Battle
