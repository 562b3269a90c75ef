#pragma once
// What the battle's entry points use of the persistent game manager; installed by start-up.
#include <cstdint>
#include <string>

namespace Battle {

class IGameManager {
 public:
  // The mission battle the mission screen asks for.
  struct SingleBattleParams {
    int32_t missionID = 0;
    int32_t deckNumber = 0;
    std::string helperID;
    std::string orderMissionID;
    bool isCleared = false;  // the mission was cleared before
  };

  virtual ~IGameManager() = default;
  virtual int32_t LastFocusDeckNumber() const = 0;
};

}  // namespace Battle
