/*
 * Runs the area step: it fills the entries and row views for the selected tab or for one order
 * area, and passes a tapped row on to the scene. MakeAreaList and BeginOrder rebuild _entries and
 * _rows together, one row per entry in the same order, and OnTapRow relies on this when it uses
 * one index for both. The remembered area and the footer belong to the scene, and the checked
 * missions to the record banker.
 */
#include "outgame/mission/AreaListSelect.h"

#include "app/ServiceSlot.h"
#include "app/IHelpDialogManager.h"
#include "app/TimeManager.h"
#include "battle/flow/IGameManager.h"
#include "data/master/MasterData.h"
#include "data/master/MissionRows.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "engine/Routine.h"
#include "outgame/mission/MissionUtility.h"
#include "outgame/mission/SceneMission.h"

namespace OutGame::Mission {
namespace {

constexpr int32_t kDisplayStoryArea = 1201;
constexpr int32_t kDisplayEventArea = 1202;
constexpr const char* kTabTitles[] = {"n_s_mission_sc", "n_s_mission_ev"};

// Null as long as the banker does not exist; MakeRowView and OnTapRow both accept that.
data::record::MissionCheckRecord* CheckRecord() {
  return data::record::RecordBanker::IsExist() ? data::record::RecordBanker::Instance()->missionCheckRecord() : nullptr;
}

engine::Routine ShowHelp(int32_t displayId) {
  if (app::IHelpDialogManager* help = app::ServiceSlot<app::IHelpDialogManager>::Get()) co_await help->Show(displayId, 0);
}

}  // namespace

engine::Routine MissionAreaSelect::OnStart() {
  co_await MissionCanvas::OnStart();
  // Direct and order mode do not open the tab list from here; order mode enters through
  // BeginOrder.
  if (SceneMission::isDirectMode() || SceneMission::isOrder()) co_return;
  while (!SceneMission::isReady()) co_await engine::WaitForNextFrame{};
  // A set-up that went straight to another step deactivated this panel.
  if (!GetSceneObject()->ActiveInHierarchy()) co_return;
  Begin(false);
}

bool MissionAreaSelect::HasEventTab() {
  const auto areas = Master::MasterData::MissionAreas();
  if (!areas) return false;
  for (const auto& [id, area] : *areas) {
    if (area && static_cast<AreaType>(area->area_type) == AreaType::EventMission) return true;
  }
  return false;
}

// Coming back keeps the entries, rows and scroll position as they were and sets the footer again,
// without showing the help.
void MissionAreaSelect::Begin(bool isBack) {
  GetSceneObject()->SetActive(true);
  Open();
  if (!isBack) MakeAreaList();
  else SceneMission::SetFooter(_tab == MissionTabKind::Scenario ? kDisplayStoryArea : kDisplayEventArea);
}

// Leaves the footer, the help and the remembered area alone, unlike MakeAreaList.
void MissionAreaSelect::BeginOrder(const OrderListLineup& lineup) {
  GetSceneObject()->SetActive(true);
  Open();
  SetBlocksRaycasts(true);
  _entries = AreaList::MakeOrderEntries(MissionUtility::TypeOf(lineup.masterArea.get()), lineup.AreaID());
  _rows.clear();
  _rows.reserve(_entries.size());
  const platform::DateTime now = app::TimeManager::Now();
  for (const AreaLineup& entry : _entries) _rows.push_back(AreaList::MakeRowView(entry, CheckRecord(), now));
  _scrolledIndex = 0;
}

void MissionAreaSelect::MakeAreaList() {
  const bool scenario = _tab == MissionTabKind::Scenario;
  // When the entries are kept, the rows below are still rebuilt from them, so both stay the same
  // length.
  if (auto entries = AreaList::MakeStoryEntries(_tab)) _entries = std::move(*entries);
  _rows.clear();
  _rows.reserve(_entries.size());
  const platform::DateTime now = app::TimeManager::Now();
  for (const AreaLineup& lineup : _entries) _rows.push_back(AreaList::MakeRowView(lineup, CheckRecord(), now));
  SceneMission::SetFooter(scenario ? kDisplayStoryArea : kDisplayEventArea);
  if (SceneMission* scene = Scene()) scene->StartRoutine(ShowHelp(scenario ? kDisplayStoryArea : kDisplayEventArea));
  const AreaList::LastArea last = AreaList::SetLastSelectedArea(_entries, SceneMission::GetLastSelectedAreaID());
  if (last.rememberAreaID) SceneMission::UpdataLastSelectedAreaID(*last.rememberAreaID);
  _scrolledIndex = last.index;
}

void MissionAreaSelect::SelectTab(MissionTabKind tab) {
  _tab = tab;
  SceneMission::SetSceneName(kTabTitles[tab == MissionTabKind::Scenario ? 0 : 1]);
  RemakeMissionAreaList();
}

bool MissionAreaSelect::OnTapRow(std::size_t index) {
  if (index >= _rows.size() || !_rows[index].buttonReacts) return false;
  // The lineup and the IDs are copied because the scene is called before they are last used, and a
  // rebuild during that call would invalidate references into the vectors. For the same reason the
  // index is tested again before the icon is cleared.
  const AreaLineup lineup = _entries[index];
  const std::vector<int32_t> missionIDs = _rows[index].missionIDs;
  if (SceneMission* scene = Scene()) scene->ToMissionSelect(lineup);
  if (data::record::MissionCheckRecord* record = CheckRecord(); record && !missionIDs.empty()) {
    record->AddID(missionIDs);
    data::record::RecordBanker::Instance()->Save(record);
  }
  if (index < _rows.size()) _rows[index].showNewIcon = false;
  return true;
}

void MissionAreaSelect::Exit(const AreaLineup& lineup) { ExitCore(lineup); }

void MissionAreaSelect::ExitCore(const AreaLineup& lineup) {
  // This panel closes before the mission list begins with the chosen lineup.
  Close();
  if (SceneMission* scene = Scene(); scene && scene->missionSelect()) scene->missionSelect()->Begin(false, lineup);
}

ENGINE_REGISTER_TYPE(MissionAreaSelect);

}  // namespace OutGame::Mission
