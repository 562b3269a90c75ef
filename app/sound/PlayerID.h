#pragma once
#include <cstdint>

namespace Sound {

// The index of an audio player: two music players that alternate, eight effect players and
// four voice players.
enum class PlayerID : int32_t {
  BGM1 = 0,
  BGM2 = 1,
  SE_FIRST = 2,
  SE2 = 3,
  SE3 = 4,
  SE4 = 5,
  SE5 = 6,
  SE6 = 7,
  SE7 = 8,
  SE_LAST = 9,
  Voice = 10,
  VoiceBattle = 11,
  VoiceDivider = 12,
  VoiceOperator = 13,
};

}  // namespace Sound
