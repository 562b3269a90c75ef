/*
 * Keeps a weapon's current form and switches its three part meshes to match. SetForm has to record
 * the form before it asks MeshVisible, which reads that field together with the masks in the
 * subclass's settings. Without a model the form is still recorded, but nothing is shown or hidden.
 */
#include "battle/resources/Weapon.h"

#include "engine/SceneObject.h"

namespace Battle {

namespace {

void Show(engine::SkinnedMeshRenderer* mesh, bool visible) {
  if (mesh) mesh->GetSceneObject()->SetActive(visible);
}

}  // namespace

void Weapon::Initialize(std::shared_ptr<WeaponModel> model, WeaponForm defaultForm) {
  defaultForm_ = defaultForm;
  if (model) model_ = std::move(model);
}

void Weapon::SetForm(WeaponForm form) {
  form_ = form;
  if (!model_) return;
  Show(model_->meshShort(), MeshVisible(ARMS_VISIBLE::SHORT));
  Show(model_->meshLong(), MeshVisible(ARMS_VISIBLE::LONG));
  Show(model_->meshShield(), MeshVisible(ARMS_VISIBLE::SHIELD));
}

bool Weapon::MeshVisible(ARMS_VISIBLE armsType) const {
  const DefaultWeaponMotionSettings* settings = shortMotionSettings();
  // Stays in force for the handled forms when there are no settings, so a weapon without them
  // shows all its parts in Long, Short, Eat and Guard.
  int32_t mask = DefaultWeaponMotionSettings::kAllVisible;
  switch (form_) {
    case WeaponForm::Long:
      mask = settings ? settings->_longFormVisible : mask;
      break;
    case WeaponForm::Short:
    case WeaponForm::Eat:
      mask = settings ? settings->_shortFormVisible : mask;
      break;
    case WeaponForm::Guard:
      mask = settings ? settings->_shieldFormVisible : mask;
      break;
    default:
      return false;
  }
  return (mask & armsType) != 0;
}

}  // namespace Battle
