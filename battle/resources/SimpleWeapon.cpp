#include "battle/resources/SimpleWeapon.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(SimpleWeapon);

void SimpleWeapon::Initialize(std::shared_ptr<WeaponModel> weaponModel, engine::Object* shortWeaponMotionSettings,
                              WeaponForm defaultForm) {
  model = std::move(weaponModel);
  motionSettings = shortWeaponMotionSettings;
  form = defaultForm;
}

}  // namespace Battle
