#pragma once
// A weapon shown on its own outside battles: one clip at a time in the "Dummy_Slot49"
// placeholder of its own controller copy, the form's default clip on every form change. The
// copy is made of the controller the weapon model comes with, since controllers are not
// loadable resources here.
#include <memory>

#include "battle/resources/DefaultWeaponMotionSettings.h"
#include "battle/resources/Weapon.h"
#include "battle/resources/WeaponModel.h"
#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"

namespace Battle {

class SimpleWeapon : public Weapon {
 public:
  static constexpr const char* STATE_NAME = "Base Layer.Slot49";
  static constexpr const char* CLIP_NAME = "Dummy_Slot49";

  // Nothing past the base set-up without a model.
  void Initialize(std::shared_ptr<WeaponModel> weaponModel, DefaultWeaponMotionSettings* shortMotionSettings,
                  WeaponForm defaultForm);
  // The settings as the asset loader hands them; anything else counts as none.
  void Initialize(std::shared_ptr<WeaponModel> weaponModel, engine::Object* shortMotionSettings, WeaponForm defaultForm);

  DefaultWeaponMotionSettings* shortMotionSettings() const override { return shortMotionSettings_.Get(); }
  // Sets the form and plays its default clip at speed 1; forms without a clip play nothing new.
  void ChangeForm(WeaponForm form);
  void ChangeAnimation(engine::AnimationClip* clip, float speed) { ChangeClip(clip, speed); }
  engine::Animator* animator() const { return animator_.Get(); }
  engine::AnimatorOverrideController* controller() const { return controller_.get(); }

  static int stateHash();

  static void DescribeFields(auto&) {}

 private:
  void ChangeClip(engine::AnimationClip* clip, float speed);

  engine::Ref<DefaultWeaponMotionSettings> shortMotionSettings_;
  engine::Ref<engine::Animator> animator_;
  std::unique_ptr<engine::AnimatorOverrideController> controller_;
};

}  // namespace Battle
