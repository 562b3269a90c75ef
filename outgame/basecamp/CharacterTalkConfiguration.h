#pragma once
// One talk-event row evaluated for the chosen character: whether it may play now.
#include <array>
#include <cstdint>
#include <string>

#include "data/master/LobbyRows.h"

namespace OutGame {

class CharacterTalkConfiguration {
 public:
  enum class TIME_TABLE : int32_t {
    NONE = 0, EARLYMORNING = 1, MORNING = 2, NOON = 3, AFTERNOON = 4, EVENING = 5, NIGHT = 6, LATENIGHT = 7,
    MIDBIGHT = 8, MAX = 9,
  };

  // The hours of each time table's begin and end texts.
  struct TimeTableList {
    TimeTableList();
    std::array<int, 9> bigin_at{};
    std::array<int, 9> end_at{};
  };

  CharacterTalkConfiguration(const Master::mst_talk_events& row, int32_t charaID, int32_t charaLevel);

  int32_t id = 0;
  int32_t trigger_id = 0;
  int32_t priority = 0;
  int32_t min = 0;
  int32_t max = 0;
  int32_t voice_id = 0;
  int32_t motion_id = 0;
  bool screen_lock = false;
  bool on_display = false;

  // Open when a bound is missing, empty or "null"; otherwise begin <= now <= end. A bound that
  // is not a date keeps the row off.
  static bool DateCheck(const std::string& begin_at, const std::string& end_at);
  // A table outside 0 to 8 never passes.
  static bool TimetableCheck(int32_t tableNum);
  static bool WeekCheck(int32_t week);
  static bool RarityLockCheck(int32_t lockLevel, int32_t charaLevel) { return charaLevel >= lockLevel; }
  // The lowest level of the row for the character's master rarity.
  static int32_t LockLevel(const Master::mst_talk_events& row, int32_t charaID);

 private:
  static const TimeTableList& Hours();
};

}  // namespace OutGame
