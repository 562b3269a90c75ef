#pragma once
// The weapon model's animators on their own, driven by the form parameter "I_Form". The battle
// drives the weapon through the actor's animation instead; this serves a weapon without one.
#include <array>

#include "battle/resources/WeaponModel.h"
#include "chara/animation/AnimatorList.h"

namespace Battle {

class WeaponAnimation {
 public:
  enum class Param : int { I_Form = 0, _Length = 1 };

  explicit WeaponAnimation(const WeaponModel& model);

  // Nothing while the play lock is held, unless `lockPass`.
  void SetForm(int value, bool lockPass);
  void SetSpeed(float speed) { animator_.SetSpeed(speed); }
  const CharacterModel::AnimatorList& animator() const { return animator_; }
  static int ParamHash(Param param);

  bool playLock = false;

 private:
  CharacterModel::AnimatorList animator_;
};

}  // namespace Battle
