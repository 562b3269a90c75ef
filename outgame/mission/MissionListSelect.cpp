/*
 * Drives the mission step: the chosen area and the scene's difficulty or order mode are turned
 * into entries and row views, and taps on a row lead on from there. Begin or SetParams stores the
 * area, and RemakeMissionList rebuilds the lists from it whenever the area or the difficulty
 * changes. Entries and rows are rebuilt together and share their indices, so a row index from the
 * view serves both. Re-reading a story runs as a chain of callbacks and timed fades on the scene,
 * ending in RereadEnd.
 */
#include "outgame/mission/MissionListSelect.h"

#include "app/IHelpDialogManager.h"
#include "app/ServiceSlot.h"
#include "app/text/ID2Text.h"
#include "battle/flow/IGameManager.h"
#include "data/master/MissionRows.h"
#include "engine/SceneObject.h"
#include "net/player/User.h"
#include "app/ISceneScenario.h"
#include "app/sound/SoundUtility.h"
#include "outgame/lobby/CommonFooter.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/SceneScenario.h"
#include "outgame/mission/MissionPrize.h"
#include "outgame/mission/SceneMission.h"
#include "ui/CommonDialogue.h"

namespace OutGame::Mission {
namespace {

constexpr int32_t kDisplayMissionList = 1400;

// Ends at once when no help manager is registered.
engine::Routine ShowHelp(int32_t displayId, int32_t detailId) {
  if (app::IHelpDialogManager* help = app::ServiceSlot<app::IHelpDialogManager>::Get())
    co_await help->Show(displayId, detailId);
}

}  // namespace

// Coming back from the deck step skips SetParams, so the earlier area, rows and scroll index are
// kept and the passed lineup is ignored.
void MissionSelect::Begin(bool isBack, const std::optional<AreaLineup>& lineup) {
  GetSceneObject()->SetActive(true);
  Open();
  if (!isBack) SetParams(lineup);
  SceneMission::SetFooter(kDisplayMissionList);
  // The routine is run by the scene, not by this panel. Without a lineup the detail id is 0.
  if (SceneMission* scene = Scene())
    scene->StartRoutine(ShowHelp(kDisplayMissionList, _lineup ? _lineup->areaID() : 0));
}

void MissionSelect::SetParams(const std::optional<AreaLineup>& lineup) {
  _lineup = lineup;
  _areaType = lineup ? lineup->areaType : AreaType::Unknown;
  _isScenario = _areaType == AreaType::ScenarioMission;
  RemakeMissionList();
}

// Reads the stored lineup plus the scene's difficulty and order mode, so it can be called again
// after either has changed.
void MissionSelect::RemakeMissionList() {
  SceneMission* scene = Scene();
  const MissionDifficulty difficulty = scene ? scene->selectedDifficulty() : MissionDifficulty::Normal;
  int32_t areaID = _lineup ? _lineup->areaID() : 0;
  // A story area has its own id for each difficulty, found through the area kind. _areaID can
  // therefore differ from the lineup's id after a difficulty change.
  if (_isScenario && _lineup && _lineup->masterArea)
    areaID = MissionUtility::GetAreaID(difficulty, _lineup->masterArea->area_kind);
  std::optional<std::vector<MissionLineup>> entries;
  if (SceneMission::isOrder()) {
    // Another player's order lists the supported missions; no lineup is a new own order.
    const bool isSelf = !_lineup || !_lineup->orderArea;
    if (!_lineup && scene) areaID = scene->selectedOrderAreaID();
    entries = MissionList::MakeOrderList(areaID, isSelf);
  } else {
    entries = MissionList::MakeMissionList(areaID, difficulty);
  }
  // Nothing is assigned before this point, so a failed lookup leaves the previous entries, rows,
  // area id and scroll index together.
  if (!entries) return;
  _areaID = areaID;
  _entries = std::move(*entries);
  _rows.clear();
  for (const MissionLineup& entry : _entries) {
    const int32_t id = entry.master ? entry.master->id : 0;
    _rows.push_back(MissionList::MakeRowView(entry, difficulty,
                                             SceneScenario::IsExist(ScenarioDefine::CallScene::MissionBefore, id),
                                             SceneScenario::IsExist(ScenarioDefine::CallScene::MissionAfter, id),
                                             nullptr));
  }
  // Compared with the lineup's own id, not with the id adjusted for the difficulty; without a
  // lineup it is compared with 0.
  const bool lastAreaIsSelected = SceneMission::GetLastSelectedAreaID() == (_lineup ? _lineup->areaID() : 0);
  const Battle::IGameManager* game = SceneMission::Game();
  _scrolledIndex = MissionList::LastSelectedMissionIndex(_entries, game ? game->LastSelectedMissionID() : 0, true,
                                                         lastAreaIsSelected);
}

// Tab 0 stands for difficulty value 1. The scene must hold the new value before the list is
// remade, because the remake reads it from there.
void MissionSelect::SelectDifficulty(int32_t index) {
  if (SceneMission* scene = Scene()) scene->SetSelectedDifficulty(static_cast<MissionDifficulty>(index + 1));
  RemakeMissionList();
}

// Refuses an index out of range, a row that does not react and an entry without master data. False
// also means that a dialog was opened instead of moving on, so the row can be tapped again.
bool MissionSelect::OnTapRow(std::size_t index) {
  if (index >= _rows.size() || !_rows[index].buttonReacts || !_entries[index].master) return false;
  const Master::mst_missions& mission = *_entries[index].master;
  switch (MissionList::CheckStamina(mission.use_amount, Ostrel::Network::User::stamina(),
                                    Ostrel::Network::User::staminaLimit())) {
    case StaminaCheck::OverLimit:
      Utility::CommonDialogue::Create(Utility::CommonDialogue::Type::OK, QoTextExtentions::ID2Text::ToText("m_m_sp_short"),
                                      nullptr, Utility::CommonDialogue::SE_TYPE::NORMAL);
      return false;
    case StaminaCheck::Recovery: LobbyRouter::Instance().openSPRecoveryDialogue(); return false;
    case StaminaCheck::ToDeck:
      if (SceneMission* scene = Scene()) scene->ToDeckSelect(mission.id);
      return true;
  }
  return false;
}

// --- re-reading the stories ---------------------------------------------------------------------

namespace {

// A bar that does not exist counts as not faded out.
bool Faded(bool header) {
  if (header) return CommonHeader::IsExist() && CommonHeader::instance()->isFadedOut();
  return CommonFooter::IsExist() && CommonFooter::instance()->isFadedOut();
}

// Calls end even when there is no scenario service, with false, so the chain that hangs on it
// still reaches its last step.
void PlayStory(app::ISceneScenario::CallScene callScene, int32_t missionID, std::function<void(bool)> end) {
  app::ISceneScenario* scenario = app::ServiceSlot<app::ISceneScenario>::Get();
  if (!scenario) return end(false);
  scenario->PlayScenarioIfExist(callScene, missionID, engine::LoadSceneMode::Additive, true, std::move(end));
}

}  // namespace

// Waits 0.7 seconds, then closes the view behind the full-screen fade. With thenFadeIn it is
// lifted 1.5 seconds later; otherwise it stays until another FadeInRoutine runs. The scene is
// fetched after each wait because it may have gone in the meantime.
engine::Routine MissionSelect::FadeOutRoutine(bool thenFadeIn) {
  co_await engine::WaitForSeconds{0.7F};
  SceneMission* scene = SceneMission::instance();
  if (!scene) co_return;
  if (BaseSystem::UI::FadeInPanel* fade = scene->scenarioFade()) fade->Open();
  if (thenFadeIn) scene->StartRoutine(FadeInRoutine());
}

engine::Routine MissionSelect::FadeInRoutine() {
  co_await engine::WaitForSeconds{1.5F};
  SceneMission* scene = SceneMission::instance();
  if (!scene) co_return;
  if (BaseSystem::UI::FadeInPanel* fade = scene->scenarioFade()) fade->Close();
}

// Needs only a master row, so prizes can be opened for locked missions too.
void MissionSelect::OnClickPrize(std::size_t index) {
  if (index >= _entries.size() || !_entries[index].master) return;
  MissionPrizePanel::OpenFor(_entries[index].master->id);
}

void MissionSelect::OnClickReread(std::size_t index) {
  if (index >= _entries.size() || !_entries[index].master) return;
  const int32_t id = _entries[index].master->id;
  const bool before = SceneScenario::IsExist(ScenarioDefine::CallScene::MissionBefore, id);
  const bool after = SceneScenario::IsExist(ScenarioDefine::CallScene::MissionAfter, id);
  // Without a story before the mission, go straight to the one after it; played is false, so
  // nothing is restored if that is missing as well.
  if (!before) return RereadAfter(id, false);
  // The fade is lifted by itself only when there is no second story. With both, it stays until
  // RereadAfter starts the fade-in.
  if (SceneMission* scene = Scene()) scene->StartRoutine(FadeOutRoutine(!(before && after)));
  SceneMission::FadeStatusBar(false);
  // The callback captures just the id and calls a static method, so it does not depend on this
  // panel still existing.
  PlayStory(app::ISceneScenario::CallScene::MissionBefore, id, [id](bool) { RereadAfter(id, true); });
}

// Second half of the chain; played tells whether the first story was started, and thus whether the
// status bar and music need restoring when there is no second one.
void MissionSelect::RereadAfter(int32_t missionID, bool played) {
  if (!SceneScenario::IsExist(ScenarioDefine::CallScene::MissionAfter, missionID)) {
    if (played) RereadEnd();
    return;
  }
  // After a first story the bars may already be faded out; the fade is requested only if neither
  // is.
  if (!Faded(true) && !Faded(false)) SceneMission::FadeStatusBar(false);
  if (SceneMission* scene = SceneMission::instance()) scene->StartRoutine(FadeInRoutine());
  PlayStory(app::ISceneScenario::CallScene::MissionAfter, missionID, [](bool) { RereadEnd(); });
}

// Undoes what the stories changed: shows the status bar again and restarts the mission scene's
// music.
void MissionSelect::RereadEnd() {
  SceneMission::FadeStatusBar(true);
  Sound::SoundUtility::LoadBgmAsyncAndPlay(MissionEntryState::BGM);
}

// Forward opens the deck step if the scene has one. Back only restores the footer for story and
// event areas; for orders it is not set here.
void MissionSelect::Exit(bool isBack) {
  Close();
  SceneMission* scene = Scene();
  if (!isBack) {
    if (scene && scene->deckSelect()) scene->deckSelect()->Begin();
    return;
  }
  if (_areaType == AreaType::ScenarioMission) SceneMission::SetFooter(1201);
  else if (_areaType == AreaType::EventMission) SceneMission::SetFooter(1202);
}

ENGINE_REGISTER_TYPE(MissionSelect);

}  // namespace OutGame::Mission
