#pragma once
// The settings of one weapon kind: its normal-attack and burst-start scripts and, meaningful in
// the short-range settings only, the default weapon motions and the controllers a character and
// its weapon play with.
#include "battle/resources/ActionHeader.h"
#include "battle/resources/DefaultWeaponMotionSettings.h"
#include "engine/Object.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace Battle {

class WeaponSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.WeaponSettings";

  engine::Ref<ActionHeader> _normalAttackActionHeader;
  engine::Ref<ActionHeader> _burstStartHeader;
  // The short-only part; the asset keeps these at its top level.
  engine::Ref<DefaultWeaponMotionSettings> _defaultWeaponMotions;
  engine::Ref<engine::RuntimeAnimatorController> _charaAniCon;
  engine::Ref<engine::RuntimeAnimatorController> _femaleCharaAniCon;
  engine::Ref<engine::RuntimeAnimatorController> _weaponAniCon;

  ActionHeader* normalAttackActionHeader() const { return _normalAttackActionHeader.Get(); }
  DefaultWeaponMotionSettings* defaultWeaponMotions() const { return _defaultWeaponMotions.Get(); }
  engine::RuntimeAnimatorController* charaAniCon() const { return _charaAniCon.Get(); }
  // Kinds without a female controller share the common one.
  engine::RuntimeAnimatorController* femaleCharaAniCon() const {
    return _femaleCharaAniCon ? _femaleCharaAniCon.Get() : _charaAniCon.Get();
  }
  engine::RuntimeAnimatorController* weaponAniCon() const { return _weaponAniCon.Get(); }
  ActionHeader* burstStartHeader() const { return _burstStartHeader.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("normalAttackActionHeader", &WeaponSettings::_normalAttackActionHeader);
    f.Field("defaultWeaponMotions", &WeaponSettings::_defaultWeaponMotions);
    f.Field("charaAniCon", &WeaponSettings::_charaAniCon);
    f.Field("femaleCharaAniCon", &WeaponSettings::_femaleCharaAniCon);
    f.Field("weaponAniCon", &WeaponSettings::_weaponAniCon);
    f.Field("burstStartHeader", &WeaponSettings::_burstStartHeader);
  }
};

}  // namespace Battle
