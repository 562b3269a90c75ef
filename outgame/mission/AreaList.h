#pragma once
// The area step's entries and what each row shows: story rows with a state per difficulty and
// a new icon, event rows with their end date, support-order rows with the order's owner, its
// relationship icon and its countdown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "outgame/mission/MissionUtility.h"
#include "platform/DateTime.h"

namespace data::record {
class MissionCheckRecord;
}
namespace Ostrel::Network::Models {
class EntitySupportOrderMission;
class EntityOwnerOrderMission;
}  // namespace Ostrel::Network::Models

namespace OutGame::Mission {

// One entry of the area list.
struct AreaLineup {
  AreaType areaType = AreaType::Unknown;
  std::shared_ptr<Master::mst_areas> masterArea;
  std::shared_ptr<Ostrel::Network::Models::EntitySupportOrderMission> orderArea;
  std::shared_ptr<Ostrel::Network::Models::EntityOwnerOrderMission> orderSelf;
  bool isUnlocked = false;
  std::string mapName;
  std::optional<platform::DateTime> closeTime;

  int32_t areaID() const;
  bool isOverTimeLimit(const platform::DateTime& now) const { return closeTime && *closeTime <= now; }
};

// The state label of one difficulty of a story row.
enum class AreaStateLabel : int32_t {
  Unchanged = 0,  // the widget is left as it was (no master row or no list of that difficulty)
  Hidden = 1,     // the image hidden, the text as it was
  New = 2,
  Cleared = 3,
  Locked = 4,
};

enum class AreaRowKind : int32_t { Scenario = 0, Event = 1, Order = 2 };

// What one row shows.
struct AreaRowView {
  AreaRowKind kind = AreaRowKind::Order;
  bool locked = false;
  bool buttonReacts = false;
  std::vector<std::string> lockTexts;  // the non-empty ones of the two
  std::string title;
  std::string image;  // the sprite name; empty when it may not be loaded
  std::vector<AreaStateLabel> states;  // per difficulty, from Normal
  std::vector<int32_t> missionIDs;     // over all difficulties
  bool showNewIcon = false;
  bool showEndAt = false;
  std::string endAtText;
  bool hasOrder = false;
  std::string userName;
  std::string userComment;
  int32_t relationshipIcon = -1;  // -1: no icon
  std::optional<platform::DateTime> countdownEnd;
};

class AreaList {
 public:
  static constexpr int32_t DIFFICULTY_WIDGETS = 3;

  // Story tab: the Normal variants of the story list by area id; none when that list is
  // missing (the caller keeps its previous entries). Event tab: the event areas by area id.
  static std::optional<std::vector<AreaLineup>> MakeStoryEntries(MissionTabKind tab);
  // The support orders of an order area in server order.
  static std::vector<AreaLineup> MakeOrderEntries(const AreaLineup& orderLineup);
  static std::vector<AreaLineup> MakeOrderEntries(AreaType type, int32_t orderAreaID);

  static const AreaLineup* GetLineup(const std::vector<AreaLineup>& entries, int32_t areaID);

  // The row to scroll to and the area to remember (none: keep the remembered one).
  struct LastArea {
    int32_t index = 0;
    std::optional<int32_t> rememberAreaID;
  };
  static LastArea SetLastSelectedArea(const std::vector<AreaLineup>& entries, int32_t rememberedAreaID);

  static AreaStateLabel ScenarioAreaState(int32_t difficulty, int32_t areaID, bool playedArea);
  static AreaRowView MakeRowView(const AreaLineup& lineup, const data::record::MissionCheckRecord* checked,
                                 const platform::DateTime& now);
  // The relationship icon of a support order: 2 mutual, 1 the owner follows the player, 0 the
  // player follows the owner, -1 neither.
  static int32_t RelationshipIcon(bool ownerFollowsPlayer, bool playerFollowsOwner);
  // The end line of an event row: the end minus one second, then the "until" word.
  static std::string EndAtText(const std::string& endAt);
};

// Sprite names from master rows reach a bundle only when they are plain names.
bool IsPlainAssetName(const std::string& name);

}  // namespace OutGame::Mission
