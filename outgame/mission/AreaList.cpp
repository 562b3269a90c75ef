/*
 * Builds the area step's entries from the network lists and the master rows, then turns an entry
 * into what its row shows. MakeStoryEntries or MakeOrderEntries yields the list,
 * SetLastSelectedArea picks the row to scroll to, and MakeRowView goes back to the lists to add
 * what an entry does not carry, such as the state of the other difficulties. Nothing is kept here
 * between calls; the state read lies in GameData, the master data and the game manager. A story
 * record whose master row cannot be found still takes a place in the list, as a row that does not
 * react.
 */
#include "outgame/mission/AreaList.h"

#include <algorithm>

#include "app/TimeManager.h"
#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "battle/flow/IGameManager.h"
#include "app/ServiceSlot.h"
#include "data/master/MasterData.h"
#include "data/master/MissionRows.h"
#include "data/records/MissionCheckRecord.h"
#include "net/lists/GameData.h"
#include "net/models/EntityMission.h"
#include "net/models/EntityOrderArea.h"
#include "net/models/EntityStoryArea.h"
#include "net/models/EntitySupportOrderMission.h"
#include "net/models/EntityUserDetail.h"
#include "net/models/EntityUserProfile.h"

namespace OutGame::Mission {
namespace {

using Ostrel::Network::Lists::GameData;
using QoTextExtentions::ID2Text;
using Utility::NameUtility;

// The first mission of the area lends its map name to the whole area; an area without missions has
// an empty name.
std::string MapNameOf(int32_t areaID) {
  const auto& missions = MissionUtility::MissionsOfArea(areaID);
  return missions.empty() ? std::string() : NameUtility::GetMapName(missions.front()->id);
}

// Without a master row the lineup goes back with its defaults: type Unknown, locked, area ID 0.
// MakeRowView then finds neither an area nor an order in it and returns a row whose button does
// not react.
AreaLineup StoryLineup(const Ostrel::Network::Models::EntityStoryArea& record) {
  AreaLineup lineup;
  lineup.masterArea = MissionUtility::Area(record.area_id);
  if (!lineup.masterArea) return lineup;
  lineup.areaType = MissionUtility::TypeOf(lineup.masterArea.get());
  // The mission list of the record decides the lock: a record that is present but holds no
  // missions counts as locked.
  lineup.isUnlocked = record.missions && !record.missions->empty();
  lineup.mapName = MapNameOf(record.area_id);
  return lineup;
}

// Null records are dropped before sorting, because the comparison reads area_id through the
// pointer.
std::vector<AreaLineup> SortedByArea(const GameData::StoryAreaMap& map) {
  std::vector<std::shared_ptr<Ostrel::Network::Models::EntityStoryArea>> records;
  records.reserve(map.size());
  for (const auto& [id, record] : map) {
    if (record) records.push_back(record);
  }
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a->area_id < b->area_id; });
  std::vector<AreaLineup> entries;
  entries.reserve(records.size());
  for (const auto& record : records) entries.push_back(StoryLineup(*record));
  return entries;
}

// Empty texts are left out, so a position in the result is not the text's index: if text 1 is
// empty, text 2 comes first.
std::vector<std::string> LockTexts(int32_t areaID) {
  std::vector<std::string> texts;
  for (int32_t index = 1; index <= 2; ++index) {
    std::string text = NameUtility::GetAreaLockText(index, areaID);
    if (!text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

// Also decides whether the button reacts. An order row calls this first and then overwrites
// buttonReacts by its close time, so that order must stay.
void SetLocked(AreaRowView& view, bool locked, int32_t areaID) {
  view.locked = locked;
  view.buttonReacts = !locked;
  if (locked) view.lockTexts = LockTexts(areaID);
}

std::string ImageOf(const Master::mst_areas& area) {
  return IsPlainAssetName(area.area_image1) ? area.area_image1 : std::string();
}

}  // namespace

// Accepts 1 to 128 ASCII letters, digits, underscores and hyphens. "area_01" passes, while
// "map/area_01" and "area.png" fail on the slash and the dot, so a name cannot carry a path. Bytes
// of non-ASCII characters fail too.
bool IsPlainAssetName(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// 0 stands for a missing master row, and SetLastSelectedArea reads the same 0 as nothing
// remembered.
int32_t AreaLineup::areaID() const { return masterArea ? masterArea->id : 0; }

std::optional<std::vector<AreaLineup>> AreaList::MakeStoryEntries(MissionTabKind tab) {
  if (tab != MissionTabKind::Scenario) {
    const auto& events = GameData::eventAreaList();
    // A missing event list gives an empty list here, not none, so the caller's previous entries
    // are replaced; a missing Normal story list below keeps them.
    return events ? SortedByArea(*events) : std::vector<AreaLineup>{};
  }
  const auto& lists = GameData::storyAreaLists();
  const auto normal = lists ? lists->Get(static_cast<int32_t>(MissionDifficulty::Normal)) : nullptr;
  if (!normal) return std::nullopt;
  return SortedByArea(*normal);
}

std::vector<AreaLineup> AreaList::MakeOrderEntries(const AreaLineup& orderLineup) {
  if (!orderLineup.orderArea) return {};
  return MakeOrderEntries(orderLineup.areaType, orderLineup.orderArea->area_id);
}

std::vector<AreaLineup> AreaList::MakeOrderEntries(AreaType type, int32_t orderAreaID) {
  std::vector<AreaLineup> entries;
  const auto record = MissionUtility::OrderArea(type, orderAreaID);
  if (!record || !record->support_missions) return entries;
  for (const auto& order : *record->support_missions) {
    if (!order) continue;
    AreaLineup lineup;
    lineup.masterArea = MissionUtility::Area(order->area_id);
    lineup.areaType = MissionUtility::TypeOf(lineup.masterArea.get());
    lineup.orderArea = order;
    // An order is listed as unlocked even when its time has run out; MakeRowView compares the
    // close time with the clock and switches the button off.
    lineup.isUnlocked = true;
    lineup.mapName = MapNameOf(order->area_id);
    entries.push_back(std::move(lineup));
  }
  return entries;
}

// The result points into the caller's vector and goes stale once that vector is rebuilt. The first
// match wins.
const AreaLineup* AreaList::GetLineup(const std::vector<AreaLineup>& entries, int32_t areaID) {
  for (const AreaLineup& lineup : entries) {
    if (lineup.areaID() == areaID) return &lineup;
  }
  return nullptr;
}

// A remembered area that is no longer listed leaves index 0 and the remembered ID as it was. With
// nothing remembered, the last entry of the unlocked run at the start is chosen: unlocked,
// unlocked, locked gives count 2, so index 1 and the second entry's area ID. If the first entry is
// locked, both results are 0.
AreaList::LastArea AreaList::SetLastSelectedArea(const std::vector<AreaLineup>& entries, int32_t rememberedAreaID) {
  LastArea last;
  if (rememberedAreaID != 0) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].areaID() == rememberedAreaID) {
        last.index = static_cast<int32_t>(i);
        break;
      }
    }
    return last;
  }
  std::size_t count = 0;
  while (count < entries.size() && entries[count].isUnlocked) ++count;
  last.index = count == 0 ? 0 : static_cast<int32_t>(count - 1);
  last.rememberAreaID = count == 0 ? 0 : entries[count - 1].areaID();
  return last;
}

namespace {

// The label of one difficulty from its list (none: no such list) and the area's record in it.
AreaStateLabel StateOf(const GameData::StoryAreaMap* list, const Ostrel::Network::Models::EntityStoryArea* record,
                       bool playedArea) {
  // The order of the tests matters. An area with a clear time is Cleared even if it holds one
  // unplayed mission; New needs exactly one mission and an area not yet played; two open missions
  // without a clear time give Hidden.
  if (!list) return AreaStateLabel::Unchanged;
  if (!record || !record->missions || record->missions->empty()) return AreaStateLabel::Locked;
  if (record->cleared_at) return AreaStateLabel::Cleared;
  if (record->missions->size() == 1 && !playedArea) return AreaStateLabel::New;
  return AreaStateLabel::Hidden;
}

}  // namespace

// Here areaID is already the variant of the given difficulty, and the caller says whether it was
// played. MakeRowView looks both up itself and shares StateOf.
AreaStateLabel AreaList::ScenarioAreaState(int32_t difficulty, int32_t areaID, bool playedArea) {
  if (!MissionUtility::Area(areaID)) return AreaStateLabel::Unchanged;
  const auto& lists = GameData::storyAreaLists();
  const auto list = lists ? lists->Get(difficulty) : nullptr;
  const auto record = list ? list->Get(areaID) : nullptr;
  return StateOf(list.get(), record.get(), playedArea);
}

int32_t AreaList::RelationshipIcon(bool ownerFollowsPlayer, bool playerFollowsOwner) {
  if (ownerFollowsPlayer) return playerFollowsOwner ? 2 : 1;
  return playerFollowsOwner ? 0 : -1;
}

std::string AreaList::EndAtText(const std::string& endAt) {
  if (endAt.empty()) return std::string();
  const platform::DateTime end = app::TimeManager::TryParseOrDefault(endAt);
  return ID2Text::ToText(end, true) + ID2Text::ToText("c_whet");
}

AreaRowView AreaList::MakeRowView(const AreaLineup& lineup, const data::record::MissionCheckRecord* checked,
                                  const platform::DateTime& now) {
  AreaRowView view;
  const Master::mst_areas* area = lineup.masterArea.get();
  if (lineup.areaType == AreaType::ScenarioMission && area) {
    view.kind = AreaRowKind::Scenario;
    view.image = ImageOf(*area);
    view.title = NameUtility::GetAreaNeme(area->area_kind);
    const Battle::IGameManager* game = app::ServiceSlot<Battle::IGameManager>::Get();
    const auto& lists = GameData::storyAreaLists();
    view.states.reserve(DIFFICULTY_WIDGETS);
    for (int32_t difficulty = 1; difficulty <= DIFFICULTY_WIDGETS; ++difficulty) {
      // Each difficulty has its own area ID, joined by area_kind. The entry itself is the Normal
      // variant, so its ID cannot be used to look up the other lists.
      const int32_t variant = MissionUtility::GetAreaID(static_cast<MissionDifficulty>(difficulty), area->area_kind);
      const GameData::StoryAreaMap* map = nullptr;
      if (lists) {
        auto it = lists->find(difficulty);
        if (it != lists->end()) map = it->second.get();
      }
      const Ostrel::Network::Models::EntityStoryArea* record = nullptr;
      if (map && variant != 0) {
        auto it = map->find(variant);
        if (it != map->end()) record = it->second.get();
      }
      // A kind without a variant of this difficulty shows it as locked.
      view.states.push_back(variant == 0 ? AreaStateLabel::Locked
                                         : StateOf(map, record, game && game->IsPlayedArea(variant)));
      if (record && record->missions) {
        for (const auto& mission : *record->missions) {
          if (mission) view.missionIDs.push_back(mission->mission_id);
        }
      }
    }
    // The IDs of all difficulties are tested together, so this must follow the loop. Without a
    // check record the icon is shown.
    view.showNewIcon = !(checked && checked->IsCheckedID(view.missionIDs));
    SetLocked(view, !lineup.isUnlocked, area->id);
    return view;
  }
  if (lineup.areaType == AreaType::EventMission && area) {
    view.kind = AreaRowKind::Event;
    view.image = ImageOf(*area);
    view.title = NameUtility::GetAreaNeme(area->area_kind);
    view.showEndAt = area->is_show_end_at;
    if (area->is_show_end_at) view.endAtText = EndAtText(area->end_at);
    SetLocked(view, !lineup.isUnlocked, area->id);
    return view;
  }
  // Whatever is neither a scenario nor an event row with a master row ends up here, including a
  // story entry that lost its master row; having no order, it leaves with hasOrder false.
  view.kind = AreaRowKind::Order;
  const auto& order = lineup.orderArea;
  if (!order) return view;
  view.hasOrder = true;
  SetLocked(view, false, lineup.areaID());
  if (order->detail) {
    view.userName = order->detail->name;
    if (order->detail->profile) view.userComment = order->detail->profile->comment;
  }
  // The row's countdown and its button use the same close time. An order that closes exactly now
  // no longer reacts, since the time must be later than now.
  view.countdownEnd = order->closed_at;
  // An order without a close time cannot count down; it stays open.
  view.buttonReacts = !order->closed_at || *order->closed_at > now;
  view.relationshipIcon = RelationshipIcon(order->follower_flg, GameData::IsFollowed(order->owner_user_id));
  return view;
}

}  // namespace OutGame::Mission
