#include "ui/WeaponPassiveSkillIcon.h"

#include "app/ServiceSlot.h"
#include "data/master/MasterData.h"
#include "engine/SceneObject.h"
#include "ui/IWeaponPassiveSkillIcons.h"

namespace ui {

ENGINE_REGISTER_TYPE(WeaponPassiveSkillIcon);

void WeaponPassiveSkillIcon::SetParam(int32_t weaponId, int32_t /*level*/, Master::mst_weapons::WeaponPassiveSkillSlot slot) {
  std::shared_ptr<Master::mst_weapons> weapon;
  if (auto weapons = Master::MasterData::Weapons()) weapons->TryGetValue(weaponId, weapon);
  std::shared_ptr<Master::mst_weapon_passive_skills> skill = weapon ? weapon->GetWeaponPassiveSkill(slot) : nullptr;
  if (!skill) {
    GetSceneObject()->SetActive(false);
    isExist = false;
    return;
  }
  GetSceneObject()->SetActive(true);
  SetParam(*skill);
}

void WeaponPassiveSkillIcon::SetParam(const Master::mst_weapon_passive_skills& master) {
  isExist = true;
  IWeaponPassiveSkillIcons* icons = app::ServiceSlot<IWeaponPassiveSkillIcons>::Get();
  if (baseIcon) baseIcon->SetSprite(icons ? icons->GetWeaponPassiveSkillIcon(master.effect_condition_id) : nullptr);
  if (effectAmount) effectAmount->SetSprite(icons ? icons->EffectAmountIcon(master.effect_amount_type_id) : nullptr);
  if (!effectTarget) return;
  if (master.effect_target_parameter_id == 0) {
    effectTarget->GetSceneObject()->SetActive(false);
    return;
  }
  engine::Sprite* target =
      icons ? icons->GetWeaponPassiveSkillEffectTargetIcon(master.effect_target_parameter_id, master.effect_vector_type_id) : nullptr;
  effectTarget->SetSprite(target);
  effectTarget->GetSceneObject()->SetActive(target != nullptr);
}

}  // namespace ui
