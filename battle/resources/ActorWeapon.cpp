#include "battle/resources/ActorWeapon.h"

#include "battle/actors/ActorAnimation.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimatorControllerCopy.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorWeapon);

void ActorWeapon::Initialize(ActorAnimation* actorAnimation, std::shared_ptr<WeaponModel> model,
                             WeaponSettings* shortSettings, WeaponSettings* longSettings,
                             ActionHeader* shortNormalAttack, ActionHeader* longNormalAttack,
                             ActionHeader* continueHeaderFirst, WeaponForm defaultForm) {
  model_ = std::move(model);
  defaultForm_ = defaultForm;
  form_ = defaultForm;
  if (!model_ || !model_->_model) return;
  shortSettings_ = shortSettings;
  longSettings_ = longSettings;
  shortNormalAttack_ = shortNormalAttack;
  longNormalAttack_ = longNormalAttack;
  continueHeaderFirst_ = continueHeaderFirst;
  weaponAnimator_ = model_->_model->GetComponentInChildren<engine::Animator>(true);
  // Each weapon runs a private copy, so its states never reach another actor's weapon.
  if (weaponAnimator_ && shortSettings && shortSettings->weaponAniCon()) {
    controller_ = engine::CopyController(*shortSettings->weaponAniCon());
    weaponAnimator_->SetRuntimeAnimatorController(controller_.get());
  }
  if (actorAnimation && weaponAnimator_) actorAnimation->SetWeaponAnimator(weaponAnimator_.Get());
}

}  // namespace Battle
