#pragma once
// A transforming weapon: always in one form, which decides the meshes shown. The actor's
// weapon and the display weapon build on it with their own motion settings.
#include <memory>

#include "battle/resources/DefaultWeaponMotionSettings.h"
#include "battle/resources/WeaponModel.h"
#include "data/battle/WeaponForm.h"
#include "engine/Behaviour.h"

namespace Battle {

class Weapon : public engine::Behaviour {
 public:
  using ARMS_VISIBLE = DefaultWeaponMotionSettings::ARMS_VISIBLE;

  // Keeps the default form; the model only when one is given.
  void Initialize(std::shared_ptr<WeaponModel> model, WeaponForm defaultForm);

  const std::shared_ptr<WeaponModel>& model() const { return model_; }
  WeaponForm defaultForm() const { return defaultForm_; }
  void SetDefaultForm(WeaponForm form) { defaultForm_ = form; }
  WeaponForm form() const { return form_; }

  // Whose visibility masks the forms use.
  virtual DefaultWeaponMotionSettings* shortMotionSettings() const = 0;
  // Records the form and shows exactly the meshes of its mask.
  virtual void SetForm(WeaponForm form);
  // Whether the current form shows that mesh; no form past Eat shows any.
  bool MeshVisible(ARMS_VISIBLE armsType) const;

 protected:
  std::shared_ptr<WeaponModel> model_;
  WeaponForm defaultForm_ = WeaponForm::Short;
  WeaponForm form_ = WeaponForm::Short;
};

}  // namespace Battle
