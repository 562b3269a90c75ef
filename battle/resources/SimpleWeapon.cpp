/*
 * Shows a weapon by swapping clips in a private copy of its animator controller. Initialize sets
 * up the base weapon, stores the motion settings, installs the copy and then enters the default
 * form. Each form change first updates the visible meshes and then, where the form has a clip,
 * puts it in the placeholder and restarts the state.
 */
#include "battle/resources/SimpleWeapon.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(SimpleWeapon);

namespace {

// A controller that is already an override is copied as one rather than wrapped in a second
// override.
std::unique_ptr<engine::AnimatorOverrideController> CopyOf(const engine::RuntimeAnimatorController& base) {
  if (const auto* override = dynamic_cast<const engine::AnimatorOverrideController*>(&base)) return override->Copy();
  return std::make_unique<engine::AnimatorOverrideController>(base);
}

}  // namespace

int SimpleWeapon::stateHash() {
  static const int hash = engine::Animator::StringToHash(STATE_NAME);
  return hash;
}

void SimpleWeapon::Initialize(std::shared_ptr<WeaponModel> weaponModel, engine::Object* shortMotionSettings,
                              WeaponForm defaultForm) {
  Initialize(std::move(weaponModel), dynamic_cast<DefaultWeaponMotionSettings*>(shortMotionSettings), defaultForm);
}

void SimpleWeapon::Initialize(std::shared_ptr<WeaponModel> weaponModel, DefaultWeaponMotionSettings* shortMotionSettings,
                              WeaponForm defaultForm) {
  Weapon::Initialize(std::move(weaponModel), defaultForm);
  // The test is on the stored model, not the argument: the base call keeps an earlier model when
  // given none, so a repeated call can still go on.
  if (!model_) return;
  // Must be stored before ChangeForm runs below, which takes both the mesh masks and the clip from
  // these settings.
  shortMotionSettings_ = shortMotionSettings;
  engine::SceneObject* root = model_->_model.Get();
  animator_ = root ? root->GetComponentInChildren<engine::Animator>(true) : nullptr;
  if (animator_) {
    if (const engine::RuntimeAnimatorController* base = animator_->GetRuntimeAnimatorController()) {
      controller_ = CopyOf(*base);
      // The animator gets a plain pointer; controller_ owns the copy and has to outlive that use.
      animator_->SetRuntimeAnimatorController(controller_.get());
    }
  }
  ChangeForm(defaultForm);
}

void SimpleWeapon::ChangeForm(WeaponForm form) {
  SetForm(form);
  const DefaultWeaponMotionSettings* settings = shortMotionSettings_.Get();
  if (!settings) return;
  switch (form) {
    case WeaponForm::Long:
      return ChangeClip(settings->_long.Get(), 1.0f);
    case WeaponForm::Short:
      return ChangeClip(settings->_short.Get(), 1.0f);
    case WeaponForm::Guard:
      return ChangeClip(settings->_shield.Get(), 1.0f);
    // The remaining forms change only the meshes. Eat, for example, uses the short form's mask
    // while the clip already in the placeholder stays there.
    default:
      return;
  }
}

void SimpleWeapon::ChangeClip(engine::AnimationClip* clip, float speed) {
  // A model without a controller has no placeholder to play.
  if (!animator_ || !controller_) return;
  // The clip goes in before Play, so that the restarted state begins with the new one.
  controller_->SetClip(CLIP_NAME, clip);
  animator_->Play(stateHash(), 0, 0.0f);
  animator_->SetSpeed(speed);
}

}  // namespace Battle
