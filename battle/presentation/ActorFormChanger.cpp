/*
 * Sets the weapon's form and lets the weapon's switch event bring the animation flag along. Start
 * connects that event and applies the default form; FormChange does the later switches. When the
 * weapon has no event to raise, both call OnSwitchWeapon directly.
 */
#include "battle/presentation/ActorFormChanger.h"

#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/resources/ActorWeapon.h"
#include "engine/SceneObject.h"
#include "engine/SiblingCache.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorFormChanger);

ActorWeapon* ActorFormChanger::weapon() { return engine::CachedChild(*this, weapon_); }

void ActorFormChanger::Start() {
  ActorWeapon* w = weapon();
  if (!w) return;
  ActorEvents* e = events();
  if (e) {
    // The event must be connected before SetForm below, or the flag would miss the default form.
    // Removing the handler before adding it keeps a repeated Start from binding twice.
    w->SetSwitchWeaponEvent(e);
    e->onSwitchWeapon().Remove(this, &ActorFormChanger::OnSwitchWeapon);
    e->onSwitchWeapon().Add(this, &ActorFormChanger::OnSwitchWeapon);
  }
  w->SetForm(w->defaultForm());
  // Without the actor's events nobody hears the switch: the flag follows here.
  if (!e) OnSwitchWeapon(w->defaultForm());
}

void ActorFormChanger::OnDestroy() {
  if (ActorEvents* e = events()) e->onSwitchWeapon().Remove(this, &ActorFormChanger::OnSwitchWeapon);
  ActorBehaviour::OnDestroy();
}

void ActorFormChanger::FormChange(WeaponForm form) {
  ActorWeapon* w = weapon();
  if (!w || form == WeaponForm::Free || form == w->form()) return;
  w->SetForm(form);
  if (!w->switchWeaponEvent()) OnSwitchWeapon(form);
}

void ActorFormChanger::OnSwitchWeapon(WeaponForm form) {
  ActorAnimation* animation = anime();
  if (!animation) return;
  // Only the two arm forms decide the long variants of idle and run.
  if (form == WeaponForm::Long) animation->SetBool(ActorAnimation::Flag::B_Long, true);
  // Any other form leaves the flag as it was.
  if (form == WeaponForm::Short) animation->SetBool(ActorAnimation::Flag::B_Long, false);
}

}  // namespace Battle
