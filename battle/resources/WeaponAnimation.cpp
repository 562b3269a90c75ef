/*
 * Gathers the animators below the weapon model at construction and hands them the form as an
 * integer parameter. A model without a scene object leaves the list empty.
 */
#include "battle/resources/WeaponAnimation.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace Battle {

int WeaponAnimation::ParamHash(Param param) {
  static const std::array<int, 1> hashes = {engine::Animator::StringToHash("I_Form")};
  const int v = static_cast<int>(param);
  // A value other than I_Form, _Length included, gives 0 instead of indexing past the one-entry
  // array.
  return v >= 0 && v < 1 ? hashes[static_cast<size_t>(v)] : 0;
}

WeaponAnimation::WeaponAnimation(const WeaponModel& model) {
  if (model._model) animator_.AddChildAnimatorList(model._model->GetTransform(), -1);
}

void WeaponAnimation::SetForm(int value, bool lockPass) {
  if (playLock && !lockPass) return;
  animator_.SetInteger(ParamHash(Param::I_Form), value);
}

}  // namespace Battle
