#pragma once
// An actor's weapon as the resources build it: the model, the settings of both forms, the
// normal-attack and first-continue scripts, and the form it starts in. The weapon's play
// belongs to the presentation.
#include <memory>

#include "data/battle/WeaponForm.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/WeaponModel.h"
#include "battle/resources/WeaponSettings.h"
#include "engine/Behaviour.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace Battle {

class ActorAnimation;

class ActorWeapon : public engine::Behaviour {
 public:
  // Without a model only the form is kept (an enemy's empty weapon).
  void Initialize(ActorAnimation* actorAnimation, std::shared_ptr<WeaponModel> model, WeaponSettings* shortSettings,
                  WeaponSettings* longSettings, ActionHeader* shortNormalAttack, ActionHeader* longNormalAttack,
                  ActionHeader* continueHeaderFirst, WeaponForm defaultForm);

  const std::shared_ptr<WeaponModel>& model() const { return model_; }
  WeaponSettings* shortSettings() const { return shortSettings_.Get(); }
  WeaponSettings* longSettings() const { return longSettings_.Get(); }
  ActionHeader* shortNormalAttack() const { return shortNormalAttack_.Get(); }
  ActionHeader* longNormalAttack() const { return longNormalAttack_.Get(); }
  ActionHeader* continueHeaderFirst() const { return continueHeaderFirst_.Get(); }
  WeaponForm defaultForm() const { return defaultForm_; }
  WeaponForm form() const { return form_; }
  void SetForm(WeaponForm form) { form_ = form; }
  engine::Animator* weaponAnimator() const { return weaponAnimator_.Get(); }

  static void DescribeFields(auto&) {}

 private:
  std::shared_ptr<WeaponModel> model_;
  engine::Ref<WeaponSettings> shortSettings_;
  engine::Ref<WeaponSettings> longSettings_;
  engine::Ref<ActionHeader> shortNormalAttack_;
  engine::Ref<ActionHeader> longNormalAttack_;
  engine::Ref<ActionHeader> continueHeaderFirst_;
  WeaponForm defaultForm_ = WeaponForm::Short;
  WeaponForm form_ = WeaponForm::Short;
  engine::Ref<engine::Animator> weaponAnimator_;
  std::unique_ptr<engine::RuntimeAnimatorController> controller_;
};

}  // namespace Battle
