/*
 * Goes from an actor to its weapon and from there to the scripts the weapon holds, handing each to
 * the single-script Load, which does the work. That one pools the effects before it looks for the
 * animation, so they are pooled even for an actor without one.
 */
#include "battle/resources/ActorMotionLoadUtility.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/presentation/IEffectManager.h"
#include "engine/SceneObject.h"

namespace Battle {

void ActorMotionLoadUtility::Load(Actor* actor) {
  if (!actor) return;
  ActorWeapon* weapon = actor->GetSceneObject()->GetComponentInChildren<ActorWeapon>(true);
  if (!weapon) return;
  // Settings and script must both be present: with settings alone the form loads nothing, its
  // burst start included.
  if (weapon->shortSettings() && weapon->shortNormalAttack()) {
    Load(actor, weapon->shortNormalAttack());
    if (weapon->defaultForm() == WeaponForm::Short) Load(actor, weapon->shortSettings()->burstStartHeader());
  }
  if (weapon->longSettings() && weapon->longNormalAttack()) {
    Load(actor, weapon->longNormalAttack());
    if (weapon->defaultForm() == WeaponForm::Long) Load(actor, weapon->longSettings()->burstStartHeader());
  }
  // May be null, in which case the single-script Load returns at once.
  Load(actor, weapon->continueHeaderFirst());
}

void ActorMotionLoadUtility::Load(Actor* actor, ActionHeader* actionHeader) {
  if (!actor || !actionHeader) return;
  if (auto* pool = Presentation::IEffectManager::Instance())
    for (const auto& effect : actionHeader->effectTemplates)
      if (effect) pool->AddPoolEffect(effect.Get());
  ActorAnimation* animation = actor->anime();
  if (!animation) return;
  // The clips are filed under the header's own weapon form, whatever form the actor holds now.
  for (const auto& args : actionHeader->motionArgs)
    if (args) animation->AssignMotion(args->motion(), args->armsMotion(), actionHeader->weaponForm);
}

void ActorMotionLoadUtility::Load(Actor* actor, std::span<ActionHeader* const> actionHeaders) {
  for (ActionHeader* header : actionHeaders) Load(actor, header);
}

}  // namespace Battle
