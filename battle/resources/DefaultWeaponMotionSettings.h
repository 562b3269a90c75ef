#pragma once
// The default weapon clip of each form of one weapon kind, and which of the weapon's three
// meshes each form shows.
#include <cstdint>

#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"

namespace Battle {

class DefaultWeaponMotionSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.DefaultWeaponMotionSettings";

  // Bits of the visibility masks.
  enum ARMS_VISIBLE : int32_t { SHORT = 1, LONG = 2, SHIELD = 4 };
  static constexpr int32_t kAllVisible = SHORT | LONG | SHIELD;

  engine::Ref<engine::AnimationClip> _short;
  engine::Ref<engine::AnimationClip> _long;
  engine::Ref<engine::AnimationClip> _shield;
  int32_t _shortFormVisible = kAllVisible;
  int32_t _longFormVisible = kAllVisible;
  int32_t _shieldFormVisible = kAllVisible;

  static void DescribeFields(auto& f) {
    f.Field("_short", &DefaultWeaponMotionSettings::_short);
    f.Field("_long", &DefaultWeaponMotionSettings::_long);
    f.Field("_shield", &DefaultWeaponMotionSettings::_shield);
    f.Field("_shortFormVisible", &DefaultWeaponMotionSettings::_shortFormVisible);
    f.Field("_longFormVisible", &DefaultWeaponMotionSettings::_longFormVisible);
    f.Field("_shieldFormVisible", &DefaultWeaponMotionSettings::_shieldFormVisible);
  }
};

}  // namespace Battle
