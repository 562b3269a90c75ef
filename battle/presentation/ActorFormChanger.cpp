#include "battle/presentation/ActorFormChanger.h"

#include "battle/actors/ActorAnimation.h"
#include "battle/resources/ActorWeapon.h"
#include "engine/SceneObject.h"
#include "engine/SiblingCache.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorFormChanger);

ActorWeapon* ActorFormChanger::weapon() { return engine::CachedChild(*this, weapon_); }

void ActorFormChanger::Start() {
  if (ActorWeapon* w = weapon()) OnSwitchWeapon(w->defaultForm());
}

void ActorFormChanger::FormChange(WeaponForm form) {
  ActorWeapon* w = weapon();
  if (!w || form == WeaponForm::Free || form == w->form()) return;
  OnSwitchWeapon(form);
}

void ActorFormChanger::OnSwitchWeapon(WeaponForm form) {
  if (ActorWeapon* w = weapon()) w->SetForm(form);
  ActorAnimation* animation = anime();
  if (!animation) return;
  // Only the two arm forms decide the long variants of idle and run.
  if (form == WeaponForm::Long) animation->SetBool(ActorAnimation::Flag::B_Long, true);
  if (form == WeaponForm::Short) animation->SetBool(ActorAnimation::Flag::B_Long, false);
}

}  // namespace Battle
