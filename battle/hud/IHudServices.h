#pragma once
// What the HUD asks of the battle presentation: its sound effects and the target lines. The
// battle scene's presentation installs it; without one the effects go straight to the sound
// front end and the lines are left as they are.
#include <string>

#include "app/ServiceSlot.h"

namespace Battle::Hud {

class IHudServices {
 public:
  virtual ~IHudServices() = default;
  // A battle sound effect by name, e.g. "SE_BTL_CANCEL".
  virtual void PlaySE(const std::string& name) = 0;
  virtual void SetTargetLinesVisible(bool visible) = 0;
  // A document page in the lobby's web-view panel on the dim backdrop; the page may send
  // commands only from `host`.
  virtual void OpenDocument(const std::string& title, const std::string& url, const std::string& host) = 0;

  static IHudServices* Get() { return app::ServiceSlot<IHudServices>::Get(); }
};

// Through the installed services, else the sound front end.
void PlayBattleSE(const std::string& name);
void SetTargetLinesVisible(bool visible);
// Only an https address opens; anything else is refused (false).
bool OpenDocument(const std::string& title, const std::string& url);

}  // namespace Battle::Hud
