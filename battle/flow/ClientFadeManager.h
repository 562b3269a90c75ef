#pragma once
// The battle's fades on the client's full-screen fader; the battle manager installs one while
// it exists, unless the scene put its own in first.
#include "battle/flow/IFadeManager.h"

namespace Battle {

class ClientFadeManager : public IFadeManager {
 public:
  static void Install();
  // Removes the installed fader when it is one of these.
  static void Clear();

  bool IsFading() const override;
  void FadeOut(float time) override;
  void FadeIn(float time) override;
  // The client's fader itself; null before the start-up made it.
  engine::Behaviour* RoutineHost() override;
};

}  // namespace Battle
