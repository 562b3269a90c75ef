#pragma once
// An actor's weapon: the settings of both ranges, the normal-attack and first-continue scripts,
// and the form, whose every change shows its meshes and is raised to the actor's form-switch
// event. An enemy's weapon has no model and only records its form.
#include <memory>

#include "battle/actors/ActorEvents.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/Weapon.h"
#include "battle/resources/WeaponModel.h"
#include "battle/resources/WeaponSettings.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace Battle {

class ActorAnimation;

class ActorWeapon : public Weapon {
 public:
  // Without a model only the default form is kept (an enemy's empty weapon).
  void Initialize(ActorAnimation* actorAnimation, std::shared_ptr<WeaponModel> model, WeaponSettings* shortSettings,
                  WeaponSettings* longSettings, ActionHeader* shortNormalAttack, ActionHeader* longNormalAttack,
                  ActionHeader* continueHeaderFirst, WeaponForm defaultForm);

  WeaponSettings* shortSettings() const { return shortSettings_.Get(); }
  void SetShortSettings(WeaponSettings* settings) { shortSettings_ = settings; }
  WeaponSettings* longSettings() const { return longSettings_.Get(); }
  void SetLongSettings(WeaponSettings* settings) { longSettings_ = settings; }
  ActionHeader* shortNormalAttack() const { return shortNormalAttack_.Get(); }
  void SetShortNormalAttack(ActionHeader* header) { shortNormalAttack_ = header; }
  ActionHeader* longNormalAttack() const { return longNormalAttack_.Get(); }
  void SetLongNormalAttack(ActionHeader* header) { longNormalAttack_ = header; }
  ActionHeader* continueHeaderFirst() const { return continueHeaderFirst_.Get(); }
  void SetContinueHeaderFirst(ActionHeader* header) { continueHeaderFirst_ = header; }
  engine::Animator* weaponAnimator() const { return weaponAnimator_.Get(); }

  // The actor's form-switch event, raised after every form change once bound. Held through
  // its owner, so a destroyed actor's event is never raised.
  ActorEvents::SwitchWeaponEvent* switchWeaponEvent() const {
    return switchWeaponEvents_ ? &switchWeaponEvents_->onSwitchWeapon() : nullptr;
  }
  void SetSwitchWeaponEvent(ActorEvents* owner) { switchWeaponEvents_ = owner; }

  bool isEmptyHands() const { return !model_; }
  DefaultWeaponMotionSettings* shortMotionSettings() const override {
    return shortSettings_ ? shortSettings_->defaultWeaponMotions() : nullptr;
  }
  void SetForm(WeaponForm form) override;
  // The default weapon clip of a form; the default form's for the forms without their own.
  engine::AnimationClip* WeaponMotion(WeaponForm form) const;

  // The first node of the model named like "joint_Blade_Base", searched once.
  engine::Transform* parentTrail();
  // The node parentTrail found; none before its first read.
  engine::Transform* tip() const { return trail_.Get(); }

  static void DescribeFields(auto&) {}

 private:
  engine::Ref<WeaponSettings> shortSettings_;
  engine::Ref<WeaponSettings> longSettings_;
  engine::Ref<ActionHeader> shortNormalAttack_;
  engine::Ref<ActionHeader> longNormalAttack_;
  engine::Ref<ActionHeader> continueHeaderFirst_;
  engine::Ref<engine::Animator> weaponAnimator_;
  std::unique_ptr<engine::RuntimeAnimatorController> controller_;
  engine::Ref<ActorEvents> switchWeaponEvents_;
  engine::Ref<engine::Transform> trail_;
  bool trailSearched_ = false;
};

}  // namespace Battle
