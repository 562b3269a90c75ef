#pragma once
#include "engine/Routine.h"

namespace app {

// What the title needs of the start-up sequence above it: the bundle-held asset load it starts
// for a returning player, and whether start-up's login has run. The start-up component
// installs itself through ServiceSlot while it exists.
class ITitleStartup {
 public:
  virtual ~ITitleStartup() = default;
  // Bundle texts, master data, interface assets and battle sounds; ends at once when a load
  // was already started in this run.
  virtual engine::Routine LoadAssetBundlesAssets() = 0;
  // Start-up's login has finished in this run, signed in or not (also when the run ended
  // before reaching it).
  virtual bool IsLoginFinished() const = 0;
};

}  // namespace app
