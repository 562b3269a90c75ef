/*
 * Holds one process-wide record that tells the mission scene where to open, and fills it from two
 * directions. The jumps check the requested area or type, fill the record and then start the scene
 * change themselves, while the return from a battle only fills the record. Order areas and story
 * or event areas share the fields, so isOrder has to be read together with the area, mission or
 * tab index. InstallRoutes makes the jumps reachable through the lobby router.
 */
#include "outgame/mission/MissionEntryState.h"

#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "app/sound/SoundUtility.h"
#include "data/master/MissionRows.h"
#include "engine/World.h"
#include "net/gameserver/api/Stories.h"
#include "net/lists/APIResponseCache.h"
#include "net/lists/GameData.h"
#include "net/models/EntityMission.h"
#include "net/models/EntityOrderArea.h"
#include "net/models/EntityStoryArea.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/mission/MissionUtility.h"

namespace OutGame::Mission {
namespace {

using Ostrel::Network::Lists::APIResponseCache;
using Ostrel::Network::Lists::ApiKind;
using Ostrel::Network::Lists::GameData;

// Run this after the entry fields are filled, since the mission scene consumes them at its start.
// The music is requested here as well, independent of the scene changer.
void ChangeToMissionScene() {
  if (auto* changer = app::ServiceSlot<app::ISceneChangeState>::Get())
    changer->ChangeScene(MissionEntryState::SCENE_NAME, MissionEntryState::TRANSITION_TIME, false);
  Sound::SoundUtility::LoadBgmAsyncAndPlay(MissionEntryState::BGM);
}

// Looks only at the last story list reply. No reply, message or list counts as not listed, so a
// story jump is refused until such a reply exists.
bool InLastStoryList(int32_t areaID) {
  const auto reply = Ostrel::Network::Api::Stories::List::GetLastResponseData();
  if (!reply || !reply->message || !reply->message->list) return false;
  for (const auto& area : *reply->message->list) {
    if (area && area->area_id == areaID) return true;
  }
  return false;
}

// A missing list counts the same as a list without the area.
template <class Map>
bool Holds(const std::shared_ptr<Map>& list, int32_t areaID) {
  return list && list->Get(areaID) != nullptr;
}

}  // namespace

MissionEntryState& MissionEntryState::Get() {
  static MissionEntryState state;
  // Registered once, on the first call. The hook assigns a fresh value to the same object, so
  // references handed out earlier stay valid and see the defaults.
  static engine::ResetHookRegistration reset([] { state = MissionEntryState{}; });
  return state;
}

bool MissionEntryState::JumpToMissionSelect(int32_t areaID) {
  MissionEntryState& s = Get();
  if (areaID == 0) {
    s.isDirectMode = false;
    return false;
  }
  const auto area = MissionUtility::Area(areaID);
  if (!area) return false;
  // Cleared first because the switch uses this flag as its result: it is set again only when the
  // player's list for the area's type holds the area.
  s.isDirectMode = false;
  switch (MissionUtility::TypeOf(area.get())) {
    case AreaType::ScenarioMission:
      if (InLastStoryList(areaID)) {
        s.isDirectMode = true;
        s.isOrder = false;
      }
      break;
    case AreaType::OrdinaryOrder:
      if (Holds(GameData::ordinaryOrderAreaList(), areaID)) {
        s.isDirectMode = true;
        s.isOrder = true;
      }
      break;
    case AreaType::EventMission:
      if (Holds(GameData::eventAreaList(), areaID)) {
        s.isDirectMode = true;
        s.isOrder = false;
      }
      break;
    case AreaType::LimitedOrder:
      if (Holds(GameData::limitedOrderAreaList(), areaID)) {
        s.isDirectMode = true;
        s.isOrder = true;
      }
      break;
    default: return false;
  }
  if (!s.isDirectMode) return false;
  if (s.isOrder) LobbyRouter::Instance().RefreshOrderList();
  // Written only after the area was accepted, so a refused jump keeps the earlier request.
  s.directRequestedAreaID = areaID;
  ChangeToMissionScene();
  return true;
}

// The tab index counts within the list that isOrder picks: story 0 and events 1 among areas,
// limited orders 0 and ordinary orders 1 among orders. Index 1 alone therefore does not tell
// events from ordinary orders.
bool MissionEntryState::JumpToMissionSelectByType(GameDefine::AreaType type) {
  MissionEntryState& s = Get();
  switch (type) {
    case AreaType::ScenarioMission: s.isOrder = false; s.directRequestedAreaTabIndex = 0; break;
    case AreaType::OrdinaryOrder: s.isOrder = true; s.directRequestedAreaTabIndex = 1; break;
    case AreaType::EventMission: s.isOrder = false; s.directRequestedAreaTabIndex = 1; break;
    case AreaType::LimitedOrder: s.isOrder = true; s.directRequestedAreaTabIndex = 0; break;
    default: return false;
  }
  if (s.isOrder) LobbyRouter::Instance().RefreshOrderList();
  ChangeToMissionScene();
  return true;
}

// Resets the result fields first, so each early return below leaves the direct mode for results
// off. Both missions must be known to the master data, and outside a retry the target must also be
// among the missions of its area's record.
void MissionEntryState::ReturnFromResult(int32_t targetMissionId, int32_t playedMissionId, bool isRetry) {
  MissionEntryState& s = Get();
  s.isRetry = isRetry;
  s.isDirectModeForResult = false;
  s.isNewArea = false;
  s.directRequestedMissionID = 0;
  if (targetMissionId == 0) return;
  const auto target = MissionUtility::Mission(targetMissionId);
  const auto played = MissionUtility::Mission(playedMissionId);
  if (!target || !played) return;
  // A retry goes back to the target without looking at the area lists, and isOrder keeps its
  // value.
  if (isRetry) {
    s.isDirectModeForResult = true;
    s.directRequestedMissionID = targetMissionId;
    s.isNewArea = false;
    return;
  }
  const auto area = MissionUtility::Area(target->mst_area_id);
  if (!area) return;
  const AreaType type = MissionUtility::TypeOf(area.get());
  const MissionEntries* missions = nullptr;
  // Declared outside the branches because missions points into one of these records, which must
  // live until the lookup below is done.
  std::shared_ptr<Ostrel::Network::Models::EntityStoryArea> story;
  std::shared_ptr<Ostrel::Network::Models::EntityOrderArea> order;
  if (type == AreaType::ScenarioMission) {
    s.isOrder = false;
    // The mode's list must exist before the area is looked up in it.
    const auto& lists = GameData::storyAreaLists();
    if (!lists || !lists->Get(area->mode)) return;
    story = MissionUtility::StoryArea(area->mode, area->id);
  } else if (type == AreaType::EventMission) {
    s.isOrder = false;
    // Any type other than story and event is looked up as an order area.
    story = MissionUtility::EventArea(area->id);
  } else {
    s.isOrder = true;
    order = MissionUtility::OrderArea(type, area->id);
  }
  if (story) missions = &story->missions;
  if (order) missions = &order->missions;
  if (!missions || !MissionUtility::FindMission(*missions, targetMissionId)) return;
  s.isDirectModeForResult = true;
  // Example: played mission in area 10 and target in area 11 gives true; both in area 10 gives
  // false.
  s.isNewArea = target->mst_area_id != played->mst_area_id;
  s.directRequestedMissionID = targetMissionId;
}

void MissionEntryState::RefreshOrderList() {
  APIResponseCache* cache = APIResponseCache::Instance();
  cache->Request(ApiKind::OrderList);
  cache->Refresh(nullptr);
}

void MissionEntryState::InstallRoutes(LobbyRouter& router) {
  router.setMissionIsOrder.Set([](bool isOrder) { Get().isOrder = isOrder; });
  router.jumpToMissionSelectByArea.Set([](int areaID) { return JumpToMissionSelect(areaID); });
  router.jumpToMissionSelectByType.Set([](GameDefine::AreaType type) { return JumpToMissionSelectByType(type); });
  router.refreshOrderList.Set([] { RefreshOrderList(); });
}

}  // namespace OutGame::Mission
