/*
 * Builds the mission step's data without touching any panel. Master rows decide which missions
 * appear and in what order, and the player's area record only decides which of them are unlocked.
 * The resulting entries go one by one into MakeRowView for display and as a whole into
 * LastSelectedMissionIndex for the scroll position.
 */
#include "outgame/mission/MissionList.h"

#include <unordered_set>

#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "data/master/MissionRows.h"
#include "net/models/EntityMission.h"
#include "net/models/EntityOrderArea.h"
#include "net/models/EntityOwnerOrderMission.h"
#include "net/models/EntityStoryArea.h"

namespace OutGame::Mission {
namespace {

// Null entries are skipped, and a missing list gives an empty set, which makes every mission of
// the area locked.
std::unordered_set<int32_t> IdsOf(const MissionEntries& missions) {
  std::unordered_set<int32_t> ids;
  if (!missions) return ids;
  for (const auto& mission : *missions) {
    if (mission) ids.insert(mission->mission_id);
  }
  return ids;
}

}  // namespace

std::optional<std::vector<MissionLineup>> MissionList::MakeMissionList(int32_t areaID, MissionDifficulty difficulty) {
  const auto area = MissionUtility::Area(areaID);
  if (!area) return std::nullopt;
  const MissionEntries* missions = nullptr;
  std::shared_ptr<Ostrel::Network::Models::EntityStoryArea> record;
  // The difficulty picks the record only for story areas; any other type is looked up as an event
  // area.
  if (MissionUtility::TypeOf(area.get()) == AreaType::ScenarioMission)
    record = MissionUtility::StoryArea(static_cast<int32_t>(difficulty), areaID);
  else
    record = MissionUtility::EventArea(areaID);
  if (!record) return std::nullopt;
  missions = &record->missions;
  const std::unordered_set<int32_t> open = IdsOf(*missions);
  std::vector<MissionLineup> entries;
  // Locked missions are kept, so the player sees them with their conditions. A mission in the
  // record without a master row does not appear.
  for (const auto& row : MissionUtility::MissionsOfArea(areaID)) entries.push_back({row, open.contains(row->id)});
  return entries;
}

std::optional<std::vector<MissionLineup>> MissionList::MakeOrderList(int32_t areaID, bool isSelf) {
  const auto area = MissionUtility::Area(areaID);
  if (!area) return std::nullopt;
  const auto record = MissionUtility::OrderArea(MissionUtility::TypeOf(area.get()), areaID);
  if (!record) return std::nullopt;
  const std::unordered_set<int32_t> open = IdsOf(record->missions);
  // The mission type splits one order area into two lists: Mines for own orders, Others for
  // supported ones.
  const MissionType kept = isSelf ? MissionType::Mines : MissionType::Others;
  std::vector<MissionLineup> entries;
  for (const auto& row : MissionUtility::MissionsOfArea(areaID)) {
    if (static_cast<MissionType>(row->mission_type) == kept) entries.push_back({row, open.contains(row->id)});
  }
  return entries;
}

// The limit is tested first, so a cost above it wins over the current stamina. With cost 30: limit
// 25 gives OverLimit even at stamina 40; limit 50 gives ToDeck at stamina 30 and Recovery at 10.
StaminaCheck MissionList::CheckStamina(int32_t cost, int32_t stamina, int32_t staminaLimit) {
  if (staminaLimit < cost) return StaminaCheck::OverLimit;
  if (stamina >= cost) return StaminaCheck::ToDeck;
  return StaminaCheck::Recovery;
}

// An entry without a master row gives the default view: id 0, hidden labels and a button that does
// not react.
MissionRowView MissionList::MakeRowView(const MissionLineup& entry, MissionDifficulty difficulty, bool scenarioBefore,
                                        bool scenarioAfter,
                                        const Ostrel::Network::Models::EntityOrderArea* selfOrderArea) {
  MissionRowView view;
  if (!entry.master) return view;
  const Master::mst_missions& row = *entry.master;
  view.missionID = row.id;
  view.name = Utility::NameUtility::GetMissionName(row.id);
  view.danger = std::to_string(row.dangerously);
  view.waves = std::to_string(row.wave_count);
  view.stamina = std::to_string(row.use_amount);
  // Difficulty values start at 1 and colours at 0, so difficulty 2 uses colour 1.
  view.colorIndex = static_cast<int32_t>(difficulty) - 1;
  // Cleared wins over unlocked; a mission that is neither keeps the Hidden label.
  const bool cleared = MissionUtility::IsMissionCleared(row.id);
  if (cleared) view.state = MissionStateLabel::Cleared;
  else if (entry.isUnlocked) view.state = MissionStateLabel::New;
  // The re-read button appears when there is a story on either side, but reacts only after the
  // mission was cleared.
  if (scenarioBefore || scenarioAfter) view.reread = cleared ? RereadButton::Reacting : RereadButton::ShownInactive;
  view.locked = !entry.isUnlocked;
  view.buttonReacts = entry.isUnlocked;
  if (view.locked) {
    // Up to two conditions; empty texts are dropped, so lockTexts may hold none, one or two.
    for (int32_t index = 1; index <= 2; ++index) {
      std::string text = Utility::NameUtility::GetMissionLockText(index, row.id);
      if (!text.empty()) view.lockTexts.push_back(std::move(text));
    }
  }
  // While the given area has an own order, only that mission's row reacts. This must follow the
  // assignment above, which it overrides; locked is left as it was. A null area skips the check.
  if (static_cast<MissionType>(row.mission_type) == MissionType::Mines && selfOrderArea &&
      selfOrderArea->owner_mission && selfOrderArea->owner_mission->mission_id != row.id)
    view.buttonReacts = false;
  return view;
}

// A known last mission decides alone: its index, or 0 when it is not in the list. Otherwise the
// choice falls on the end of the unlocked run at the top.
int32_t MissionList::LastSelectedMissionIndex(const std::vector<MissionLineup>& entries, int32_t lastMissionID,
                                              bool storyMode, bool lastAreaIsSelected) {
  if (lastMissionID != 0) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].master && entries[i].master->id == lastMissionID) return static_cast<int32_t>(i);
    }
    return 0;
  }
  // Counting stops at the first locked entry. With five entries and the first three unlocked,
  // count is 3 and the index 2; an empty list gives 0.
  std::size_t count = 0;
  while (count < entries.size() && entries[count].isUnlocked) ++count;
  int32_t index = count == 0 ? 0 : static_cast<int32_t>(count - 1);
  // A fully unlocked area that is not the last selected one starts at the top instead of its last
  // row.
  if (storyMode && count == entries.size() && !lastAreaIsSelected) index = 0;
  return index;
}

}  // namespace OutGame::Mission
