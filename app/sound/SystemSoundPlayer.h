#pragma once
#include "app/ISystemSoundPlayer.h"

namespace Sound {

// The sound front end as the system-sound service of the screens and windows.
class SystemSoundPlayer : public app::ISystemSoundPlayer {
 public:
  // The first effect player, repeats within a frame allowed, as every lobby caller asks.
  void PlaySystemSE(const std::string& name) override;
  bool PlaySystemSE(const std::string& name, int playerID, bool canPlayDuplicatedOnFrame) override;
};

}  // namespace Sound
