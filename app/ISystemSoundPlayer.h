#pragma once
#include <string>

namespace app {

// The system sound effects of the sound front end; a clip that is not loaded plays nothing.
// Installed through ServiceSlot.
class ISystemSoundPlayer {
 public:
  virtual ~ISystemSoundPlayer() = default;
  // Plays a system effect by name on the first effect player.
  virtual void PlaySystemSE(const std::string& name) = 0;
  // Plays a system effect on the effect player of that number; unless repeats are allowed the
  // same clip starts at most once per frame. Whether it played.
  virtual bool PlaySystemSE(const std::string& name, int playerID, bool canPlayDuplicatedOnFrame) = 0;
};

}  // namespace app
