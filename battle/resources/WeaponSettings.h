#pragma once
// The settings of one weapon kind: the controllers a character and its weapon play with, and
// the script played when the weapon's burst starts.
#include "battle/resources/ActionHeader.h"
#include "engine/Object.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace Battle {

class WeaponSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.WeaponSettings";

  engine::Ref<engine::RuntimeAnimatorController> _charaAniCon;
  engine::Ref<engine::RuntimeAnimatorController> _femaleCharaAniCon;
  engine::Ref<engine::RuntimeAnimatorController> _weaponAniCon;
  engine::Ref<ActionHeader> _burstStartHeader;

  engine::RuntimeAnimatorController* charaAniCon() const { return _charaAniCon.Get(); }
  // Kinds without a female controller share the common one.
  engine::RuntimeAnimatorController* femaleCharaAniCon() const {
    return _femaleCharaAniCon ? _femaleCharaAniCon.Get() : _charaAniCon.Get();
  }
  engine::RuntimeAnimatorController* weaponAniCon() const { return _weaponAniCon.Get(); }
  ActionHeader* burstStartHeader() const { return _burstStartHeader.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("charaAniCon", &WeaponSettings::_charaAniCon);
    f.Field("femaleCharaAniCon", &WeaponSettings::_femaleCharaAniCon);
    f.Field("weaponAniCon", &WeaponSettings::_weaponAniCon);
    f.Field("burstStartHeader", &WeaponSettings::_burstStartHeader);
  }
};

}  // namespace Battle
