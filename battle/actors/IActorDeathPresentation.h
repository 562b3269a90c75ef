#pragma once
// What the death and revival states ask of the presentation: the death scripts, the continue
// presentation, the weapon's default form, the revival scripts and the battle camera's cut
// scenes. Installed by the presentation; without it a death plays no script and never finishes.
#include <functional>

#include "app/ServiceSlot.h"

namespace Battle {

class Actor;
class ActionHeader;

class IActorDeathPresentation {
 public:
  virtual ~IActorDeathPresentation() = default;
  // The enemy's death script, the full one for the last enemy or the short one (`fast`);
  // `onFinish` runs at its end.
  virtual void EnemyDead(Actor& actor, std::function<void()> onFinish, bool fast) = 0;
  virtual void PlayerDead(Actor& actor, std::function<void()> onFinish) = 0;
  // The battle camera fits the characters at its next cut scene.
  virtual void PrepareToFitCharacters() = 0;
  // Readies the continue presentation once the last character has fallen.
  virtual void SetContinueAction(Actor& actor) = 0;
  virtual void SetDefaultWeaponForm(Actor& actor) = 0;
  // The revival plays the weapon's first continue script and then another.
  virtual bool IsFirstContinueScript(Actor& actor, const ActionHeader* script) = 0;
  // The body height of the actor's model recipe.
  virtual float BodyHeight(Actor& actor) = 0;
  // The action-phase cut scene the performance settings choose for the enemy, without a target.
  virtual void PlayActionPhaseCutScene(Actor& enemy) = 0;
  // Refreshes the actors when the next cut scene plays.
  virtual void SetRefreshWhenPlayCutScene() = 0;

  static IActorDeathPresentation* Get() { return app::ServiceSlot<IActorDeathPresentation>::Get(); }
};

}  // namespace Battle
