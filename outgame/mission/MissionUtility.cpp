/*
 * Answers mission and area questions by joining master tables with the lists received from the
 * server. Two function-local indexes speed up the master side and are rebuilt when the table
 * pointer they were made from changes. The clear time is the longest path: mission row, area row,
 * the server list that fits their types, then the mission's entry in that record. A missing link
 * along the way ends in null, 0 or an empty optional.
 */
#include "outgame/mission/MissionUtility.h"

#include <unordered_map>
#include <utility>

#include "data/master/MasterData.h"
#include "data/master/MissionRows.h"
#include "engine/World.h"
#include "net/lists/GameData.h"
#include "net/models/EntityMission.h"
#include "net/models/EntityOrderArea.h"
#include "net/models/EntityStoryArea.h"
#include "net/models/EntityUserDeck.h"

namespace OutGame::Mission {
namespace {

using Master::MasterData;
using Ostrel::Network::Lists::GameData;
namespace Models = Ostrel::Network::Models;

// Packs both values into one key, kind in the upper 32 bits and mode in the lower. Kind 3 with
// mode 2 gives 3 * 4294967296 + 2 = 12884901890. The unsigned cast matters for a negative mode:
// sign extension would otherwise overwrite the kind.
int64_t KindAndMode(int32_t kind, int32_t mode) {
  return (static_cast<int64_t>(kind) << 32) | static_cast<uint32_t>(mode);
}

// Indexes over one master table, made again when the table is replaced.
struct AreaIndex {
  std::shared_ptr<const void> table;  // held, so a new table never shares its address
  std::unordered_map<int64_t, int32_t> firstByKindAndMode;
};

struct MissionIndex {
  std::shared_ptr<const void> table;  // held, so a new table never shares its address
  std::unordered_map<int32_t, std::vector<std::shared_ptr<Master::mst_missions>>> byArea;
};

// A table freed and a new one made at the same address must not reuse the old index.
const AreaIndex& Areas() {
  static AreaIndex index;
  // Registered once, on the first call; the hook empties the index and lets go of the held table.
  static engine::ResetHookRegistration reset([] { index = AreaIndex{}; });
  const auto table = MasterData::MissionAreas();
  // With no table and a fresh index both pointers are null, so nothing is rebuilt and look-ups
  // find nothing.
  if (index.table.get() != table.get()) {
    index = AreaIndex{};
    index.table = table;
    if (table) {
      for (const auto& [id, row] : *table) {
        // try_emplace keeps the first row of a key. If rows 10 and 11 share kind and mode and 10
        // comes first, 10 stays; an assignment would let 11 win.
        if (row) index.firstByKindAndMode.try_emplace(KindAndMode(row->area_kind, row->mode), row->id);
      }
    }
  }
  return index;
}

// The reference points at the static index, whose contents are replaced on a later call once the
// master table has changed.
const MissionIndex& Missions() {
  static MissionIndex index;
  static engine::ResetHookRegistration reset([] { index = MissionIndex{}; });
  const auto table = MasterData::Missions();
  if (index.table.get() != table.get()) {
    index = MissionIndex{};
    index.table = table;
    if (table) {
      for (const auto& [id, row] : *table) {
        if (row) index.byArea[row->mst_area_id].push_back(row);
      }
    }
  }
  return index;
}

}  // namespace

int32_t MissionUtility::GetAreaID(MissionDifficulty difficulty, int32_t areaKind) {
  const AreaIndex& index = Areas();
  auto it = index.firstByKindAndMode.find(KindAndMode(areaKind, static_cast<int32_t>(difficulty)));
  return it == index.firstByKindAndMode.end() ? 0 : it->second;
}

std::shared_ptr<Master::mst_areas> MissionUtility::Area(int32_t areaID) {
  const auto table = MasterData::MissionAreas();
  return table ? table->Get(areaID) : nullptr;
}

std::shared_ptr<Master::mst_missions> MissionUtility::Mission(int32_t missionID) {
  const auto table = MasterData::Missions();
  return table ? table->Get(missionID) : nullptr;
}

AreaType MissionUtility::TypeOf(const Master::mst_areas* area) {
  return area ? static_cast<AreaType>(area->area_type) : AreaType::Unknown;
}

// Returns a reference into the index, or to a shared empty vector for an area without missions.
// Don't keep it across a change of master data, since the rebuild destroys the vectors.
const std::vector<std::shared_ptr<Master::mst_missions>>& MissionUtility::MissionsOfArea(int32_t areaID) {
  static const std::vector<std::shared_ptr<Master::mst_missions>> none;
  const MissionIndex& index = Missions();
  auto it = index.byArea.find(areaID);
  return it == index.byArea.end() ? none : it->second;
}

std::shared_ptr<Models::EntityStoryArea> MissionUtility::StoryArea(int32_t difficulty, int32_t areaID) {
  const auto& lists = GameData::storyAreaLists();
  if (!lists) return nullptr;
  const auto list = lists->Get(difficulty);
  return list ? list->Get(areaID) : nullptr;
}

std::shared_ptr<Models::EntityStoryArea> MissionUtility::EventArea(int32_t areaID) {
  const auto& list = GameData::eventAreaList();
  return list ? list->Get(areaID) : nullptr;
}

std::shared_ptr<Models::EntityOrderArea> MissionUtility::OrderArea(AreaType type, int32_t areaID) {
  const auto& list = type == AreaType::OrdinaryOrder ? GameData::ordinaryOrderAreaList() : GameData::limitedOrderAreaList();
  return list ? list->Get(areaID) : nullptr;
}

const Models::EntityMission* MissionUtility::FindMission(const MissionEntries& missions, int32_t missionID) {
  if (!missions) return nullptr;
  for (const auto& entry : *missions) {
    if (entry && entry->mission_id == missionID) return entry.get();
  }
  return nullptr;
}

// The mission row gives the area, and the two together choose the server list. No value means
// either that a row or record is missing or that the mission isn't cleared, and IsMissionCleared
// treats these alike.
std::optional<platform::DateTime> MissionUtility::GetMissionClearedTime(int32_t missionID) {
  const auto mission = Mission(missionID);
  if (!mission) return std::nullopt;
  const auto area = Area(mission->mst_area_id);
  if (!area) return std::nullopt;
  const Models::EntityMission* entry = nullptr;
  // The mission type is tested first, so the area type only separates story from event areas for
  // plain missions; for orders it picks the ordinary or limited list.
  if (static_cast<MissionType>(mission->mission_type) != MissionType::Mission) {
    const auto record = OrderArea(TypeOf(area.get()), area->id);
    if (record) entry = FindMission(record->missions, missionID);
  } else if (TypeOf(area.get()) == AreaType::ScenarioMission) {
    // Story records are nested by difficulty, and the area's mode serves as that key.
    const auto record = StoryArea(area->mode, area->id);
    if (record) entry = FindMission(record->missions, missionID);
  } else {
    const auto record = EventArea(area->id);
    if (record) entry = FindMission(record->missions, missionID);
  }
  return entry ? entry->cleared_at : std::nullopt;
}

bool MissionUtility::ConfirmMissionCondition(int32_t missionId, const Models::EntityUserDeck& deck) {
  const auto mission = Mission(missionId);
  if (!mission) return false;
  const std::optional<int32_t> slots[] = {deck.mst_character_id1, deck.mst_character_id2, deck.mst_character_id3};
  for (const int32_t need : {mission->need_character_id_1, mission->need_character_id_2, mission->need_person_id_1,
                             mission->need_person_id_2}) {
    // 0 means no requirement, so a mission with all four at 0 accepts any deck.
    if (need == 0) continue;
    bool found = false;
    // An empty slot matches nothing. A need of 7 against slots 3, 7 and empty is met by the
    // second.
    for (const auto& slot : slots) found = found || (slot && *slot == need);
    if (!found) return false;
  }
  return true;
}

}  // namespace OutGame::Mission
