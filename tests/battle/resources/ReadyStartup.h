#pragma once
// Battle content is loaded only once the client has started up; tests start it with no work.
#include "flow/StartupInitializer.h"
#include "engine/Routine.h"

namespace battle_test {

inline void StartUpAtOnce() {
  app::StartupInitializer::SetStartupSequence([](app::StartupInitializer& self) -> engine::Routine {
    return [](app::StartupInitializer* s) -> engine::Routine {
      s->isReady = true;
      co_return;
    }(&self);
  });
  app::StartupInitializer::Startup();
}

}  // namespace battle_test
