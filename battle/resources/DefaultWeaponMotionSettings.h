#pragma once
// The default motions of one weapon kind for a weapon shown on its own; handed on unchanged.
#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/animation/AnimationClip.h"

namespace Battle {

class DefaultWeaponMotionSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.DefaultWeaponMotionSettings";

  engine::RefList<engine::AnimationClip> motions;

  static void DescribeFields(auto& f) { f.Field("motions", &DefaultWeaponMotionSettings::motions); }
};

}  // namespace Battle
