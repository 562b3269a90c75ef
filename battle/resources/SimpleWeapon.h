#pragma once
// A weapon shown on its own outside battles, in one form.
#include <memory>

#include "data/battle/WeaponForm.h"
#include "battle/resources/WeaponModel.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Battle {

class SimpleWeapon : public engine::Behaviour {
 public:
  std::shared_ptr<WeaponModel> model;
  engine::Ref<engine::Object> motionSettings;
  WeaponForm form = WeaponForm::Long;

  void Initialize(std::shared_ptr<WeaponModel> weaponModel, engine::Object* shortWeaponMotionSettings,
                  WeaponForm defaultForm);
  static void DescribeFields(auto&) {}
};

}  // namespace Battle
