#pragma once
// Look-ups the mission screens share: the area variant of a difficulty, the clear time of a
// mission from the server's area lists, and the server record of an area.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/GameDefine.h"
#include "platform/DateTime.h"

namespace Master {
struct mst_areas;
struct mst_missions;
}  // namespace Master
namespace Ostrel::Network::Models {
class EntityMission;
class EntityStoryArea;
class EntityOrderArea;
class EntityUserDeck;
}  // namespace Ostrel::Network::Models

namespace OutGame::Mission {

using GameDefine::AreaType;
using GameDefine::MissionDifficulty;
using GameDefine::MissionType;

enum class MissionTabKind : int32_t { Scenario = 0, Event = 1 };
enum class OrderTabKind : int32_t { Limited = 0, Ordinary = 1 };

using MissionEntries = std::optional<std::vector<std::shared_ptr<Ostrel::Network::Models::EntityMission>>>;

class MissionUtility {
 public:
  // The first area row, in master order, of that kind and mode; 0 when none.
  static int32_t GetAreaID(MissionDifficulty difficulty, int32_t areaKind);
  static std::optional<platform::DateTime> GetMissionClearedTime(int32_t missionID);
  static bool IsMissionCleared(int32_t missionID) { return GetMissionClearedTime(missionID).has_value(); }

  // Master rows; null when missing.
  static std::shared_ptr<Master::mst_areas> Area(int32_t areaID);
  static std::shared_ptr<Master::mst_missions> Mission(int32_t missionID);
  static AreaType TypeOf(const Master::mst_areas* area);
  // The mission rows of an area in master order (indexed once per master table).
  static const std::vector<std::shared_ptr<Master::mst_missions>>& MissionsOfArea(int32_t areaID);

  // Server records; null when the list, the difficulty or the area is missing.
  static std::shared_ptr<Ostrel::Network::Models::EntityStoryArea> StoryArea(int32_t difficulty, int32_t areaID);
  static std::shared_ptr<Ostrel::Network::Models::EntityStoryArea> EventArea(int32_t areaID);
  // OrdinaryOrder reads the ordinary list, any other type the limited one.
  static std::shared_ptr<Ostrel::Network::Models::EntityOrderArea> OrderArea(AreaType type, int32_t areaID);
  // The entry of a mission in a record's list; null when none.
  static const Ostrel::Network::Models::EntityMission* FindMission(const MissionEntries& missions, int32_t missionID);

  // Whether the deck holds every character the mission requires.
  static bool ConfirmMissionCondition(int32_t missionId, const Ostrel::Network::Models::EntityUserDeck& deck);
};

}  // namespace OutGame::Mission
