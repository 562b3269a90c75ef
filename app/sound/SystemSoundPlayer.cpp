/*
 * Hands system-sound requests from the service interface on to SoundUtility.
 */
#include "app/sound/SystemSoundPlayer.h"

#include "app/sound/SoundUtility.h"

namespace Sound {

void SystemSoundPlayer::PlaySystemSE(const std::string& name) {
  SoundUtility::PlaySystemSE(name, PlayerID::SE_FIRST, true);
}

bool SystemSoundPlayer::PlaySystemSE(const std::string& name, int playerID, bool canPlayDuplicatedOnFrame) {
  // The cast checks no range, so callers should pass the number of a PlayerID member.
  return SoundUtility::PlaySystemSE(name, static_cast<PlayerID>(playerID), canPlayDuplicatedOnFrame);
}

}  // namespace Sound
