#pragma once
// The screen fader the battle's resolution change runs on; the battle manager installs the
// client's (ClientFadeManager).
#include "engine/Behaviour.h"

namespace Battle {

class IFadeManager {
 public:
  virtual ~IFadeManager() = default;
  virtual bool IsFading() const = 0;
  // To black over `time` seconds.
  virtual void FadeOut(float time) = 0;
  // From the black overlay to transparent over `time` seconds.
  virtual void FadeIn(float time) = 0;
  // The component whose routines the fade waits run on.
  virtual engine::Behaviour* RoutineHost() = 0;
};

}  // namespace Battle
