/*
 * Sets up an actor's weapon from its model, settings and scripts, then follows its form.
 * Initialize needs the base set up first, gives the weapon's animator its own controller and
 * registers it with the actor's animation, starting on the default form's clip. Later form changes
 * go through SetForm, which updates the base before it raises the actor's event.
 */
#include "battle/resources/ActorWeapon.h"

#include "battle/actors/ActorAnimation.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimatorControllerCopy.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "foundation/transform/GUtility.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorWeapon);

namespace {

// Override controllers keep their slots in the copy, so the actor's clips can be assigned.
std::unique_ptr<engine::RuntimeAnimatorController> FreshCopy(const engine::RuntimeAnimatorController& original) {
  // Tested first because an override controller is a RuntimeAnimatorController too and would
  // otherwise take the general copy below.
  if (const auto* override = dynamic_cast<const engine::AnimatorOverrideController*>(&original))
    return override->Copy();
  return engine::CopyController(original);
}

}  // namespace

void ActorWeapon::Initialize(ActorAnimation* actorAnimation, std::shared_ptr<WeaponModel> model,
                             WeaponSettings* shortSettings, WeaponSettings* longSettings,
                             ActionHeader* shortNormalAttack, ActionHeader* longNormalAttack,
                             ActionHeader* continueHeaderFirst, WeaponForm defaultForm) {
  // The model is moved away here, so everything after this reads model_ instead of the parameter.
  Weapon::Initialize(std::move(model), defaultForm);
  if (!model_) return;
  shortSettings_ = shortSettings;
  longSettings_ = longSettings;
  shortNormalAttack_ = shortNormalAttack;
  longNormalAttack_ = longNormalAttack;
  continueHeaderFirst_ = continueHeaderFirst;
  engine::SceneObject* root = model_->_model.Get();
  weaponAnimator_ = root ? root->GetComponentInChildren<engine::Animator>(true) : nullptr;
  // Each weapon runs a private copy, so its states never reach another actor's weapon.
  if (weaponAnimator_ && shortSettings && shortSettings->weaponAniCon()) {
    // controller_ owns the copy and the animator is given a bare pointer to it, so the copy must
    // live as long as the animator plays it. The controller comes from the short settings even
    // when the default form is Long.
    controller_ = FreshCopy(*shortSettings->weaponAniCon());
    weaponAnimator_->SetRuntimeAnimatorController(controller_.get());
  }
  SetForm(defaultForm);
  if (actorAnimation && root && weaponAnimator_)
    actorAnimation->AddWeaponAnimator(root->GetTransform(), WeaponMotion(defaultForm));
}

void ActorWeapon::SetForm(WeaponForm form) {
  Weapon::SetForm(form);
  if (ActorEvents::SwitchWeaponEvent* event = switchWeaponEvent()) event->Invoke(form);
}

// Asked for a form outside the three cases while the default is Long, this calls itself once with
// Long and gives _long. The check on the fallback keeps that second call inside the cases, so it
// cannot recurse further. A listed form whose clip is empty gives null, not the default form's
// clip.
engine::AnimationClip* ActorWeapon::WeaponMotion(WeaponForm form) const {
  const DefaultWeaponMotionSettings* settings = shortSettings_ ? shortMotionSettings() : nullptr;
  if (!settings) return nullptr;
  switch (form) {
    case WeaponForm::Long:
      return settings->_long.Get();
    case WeaponForm::Short:
      return settings->_short.Get();
    case WeaponForm::Guard:
      return settings->_shield.Get();
    default:
      break;
  }
  // No form falls back past the three that have clips.
  const WeaponForm fallback = defaultForm_;
  if (fallback != WeaponForm::Long && fallback != WeaponForm::Short && fallback != WeaponForm::Guard) return nullptr;
  return WeaponMotion(fallback);
}

engine::Transform* ActorWeapon::parentTrail() {
  // The flag is set only when there is a model to search, so an early call does not use up the one
  // search. A search that finds nothing is remembered as null.
  if (!trailSearched_ && model_ && model_->_model) {
    trailSearched_ = true;
    trail_ = Utility::GUtility::SearchTransform(model_->_model->GetTransform(), "joint_Blade_Base", false);
  }
  return trail_.Get();
}

}  // namespace Battle
