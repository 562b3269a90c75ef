#pragma once
// Switches the actor's weapon to another form before a motion plays, and keeps the animation's
// long-weapon flag in step with the form.
#include "battle/actors/ActorBehaviour.h"
#include "data/battle/WeaponForm.h"
#include "engine/Object.h"

namespace Battle {

class ActorWeapon;

class ActorFormChanger : public ActorBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.ActorFormChanger";

  // Nothing for Free or the form the weapon is in.
  void FormChange(WeaponForm form);
  ActorWeapon* weapon();

  static void DescribeFields(auto&) {}

 protected:
  // The weapon starts in its default form.
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSwitchWeapon(WeaponForm form);
  engine::Ref<ActorWeapon> weapon_;
};

}  // namespace Battle
