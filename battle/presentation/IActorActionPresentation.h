#pragma once
// What the actors' actions need of the battle's presentation beyond the actor seams: the fly
// texts of a missed or reflected attack and the scripts every character shares from the
// presentation settings. Installed by the battle scene's presentation object; without it no
// text shows and the shared scripts are missing (the director then plays nothing).
#include "app/ServiceSlot.h"

namespace Battle {

class Actor;
class ActionHeader;

class IActorActionPresentation {
 public:
  virtual ~IActorActionPresentation() = default;
  virtual void GenerateMissText(Actor* actor) = 0;
  virtual void GenerateReflectText(Actor* actor) = 0;
  virtual ActionHeader* recieveLinkAidHeader() = 0;
  virtual ActionHeader* continueHeaderSecond() = 0;
  virtual ActionHeader* continueHeaderSecondMute() = 0;
  virtual ActionHeader* deathHeader() = 0;

  static IActorActionPresentation* Get() { return app::ServiceSlot<IActorActionPresentation>::Get(); }
};

}  // namespace Battle
