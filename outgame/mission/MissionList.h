#pragma once
// The mission step's entries and rows: the missions of a story or event area (by the chosen
// difficulty) or of an order area, their state, the stamina check of a tap, the re-read
// button and the row to scroll to.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "outgame/mission/MissionUtility.h"

namespace Ostrel::Network::Models {
class EntityOrderArea;
}

namespace OutGame::Mission {

struct MissionLineup {
  std::shared_ptr<Master::mst_missions> master;
  bool isUnlocked = false;
};

enum class MissionStateLabel : int32_t { Hidden = 0, New = 1, Cleared = 2 };
enum class RereadButton : int32_t { Hidden = 0, ShownInactive = 1, Reacting = 2 };

struct MissionRowView {
  int32_t missionID = 0;
  std::string name;
  std::string danger;
  std::string waves;
  std::string stamina;
  int32_t colorIndex = 0;  // of the arrow and edge colours
  MissionStateLabel state = MissionStateLabel::Hidden;
  RereadButton reread = RereadButton::Hidden;
  bool locked = false;
  bool buttonReacts = false;
  std::vector<std::string> lockTexts;
};

// What a tap on a mission row leads to.
enum class StaminaCheck : int32_t {
  OverLimit = 0,   // the "not enough stamina" box; the row can be tapped again
  ToDeck = 1,      // on to the deck step
  Recovery = 2,    // the stamina recovery dialog; the row can be tapped again
};

class MissionList {
 public:
  // A story or event area's missions; none (keep the previous entries) when the area, the
  // difficulty's list or the area's record is missing.
  static std::optional<std::vector<MissionLineup>> MakeMissionList(int32_t areaID, MissionDifficulty difficulty);
  // An order area's own-order (isSelf) or support-order missions; none when the area or its
  // record is missing.
  static std::optional<std::vector<MissionLineup>> MakeOrderList(int32_t areaID, bool isSelf);

  static StaminaCheck CheckStamina(int32_t cost, int32_t stamina, int32_t staminaLimit);

  // `scenarioBefore` / `scenarioAfter`: whether the mission has a story before or after it;
  // `selfOrderArea`: the order area the own-order status shows (own-order rows only).
  static MissionRowView MakeRowView(const MissionLineup& entry, MissionDifficulty difficulty, bool scenarioBefore,
                                    bool scenarioAfter, const Ostrel::Network::Models::EntityOrderArea* selfOrderArea);

  // The row to bring into view; 0 means none.
  static int32_t LastSelectedMissionIndex(const std::vector<MissionLineup>& entries, int32_t lastMissionID,
                                          bool storyMode, bool lastAreaIsSelected);
};

}  // namespace OutGame::Mission
