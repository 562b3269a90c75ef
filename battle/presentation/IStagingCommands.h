#pragma once
// The presentation commands an action script can give: the cut-ins, the win animation, and
// whether the darkening behind the acting actor is held by a darkening with a keep time (its
// play and stop go through the turn-action presentation). The cut-in service installs itself
// here; without one the commands show nothing.
#include "app/ServiceSlot.h"

namespace Battle {

class Actor;

class IStagingCommands {
 public:
  virtual ~IStagingCommands() = default;
  // The divider cut-in of the current link-support action.
  virtual void PlayDividerCutin(Actor& actor) = 0;
  virtual void PlayBossCutin() = 0;
  virtual void PlayActivationCutin() = 0;
  virtual void PlayBurstAbilityCutin(Actor& actor) = 0;
  virtual void PlayWinAnimation(Actor& actor) = 0;
  // Set by a darkening with a positive keep time until its fade-out ends.
  virtual bool IsMonopolyBlocked() const = 0;

  static IStagingCommands* Get() { return app::ServiceSlot<IStagingCommands>::Get(); }
};

}  // namespace Battle
