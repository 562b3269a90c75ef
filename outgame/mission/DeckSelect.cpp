#include "outgame/mission/DeckSelect.h"

#include "app/IHelpDialogManager.h"
#include "app/ServiceSlot.h"
#include "battle/flow/IGameManager.h"
#include "data/master/MissionRows.h"
#include "engine/SceneObject.h"
#include "net/models/EntityUserDeck.h"
#include "net/player/User.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/mission/BossPanelDialogs.h"
#include "outgame/mission/MissionUtility.h"
#include "outgame/mission/SceneMission.h"

namespace OutGame::Mission {
namespace {

constexpr int32_t kDisplayDeck = 1700;

}  // namespace

engine::Routine DeckSelect::DeckHelp(int32_t detailId) {
  if (app::IHelpDialogManager* help = app::ServiceSlot<app::IHelpDialogManager>::Get())
    co_await help->Show(kDisplayDeck, detailId);
}

void DeckSelect::Begin() {
  GetSceneObject()->SetActive(true);
  SceneMission* scene = Scene();
  const int32_t missionID = scene ? scene->selectedMissionID() : 0;
  const auto mission = MissionUtility::Mission(missionID);
  if (mission && bossPanel) bossPanel->UpdateContents(mission->monster_category_id, mission->dangerously);
  _infoShown = mission && mission->is_info;
  SceneMission::SetDeckFooter();
  const bool tutorialDone = Ostrel::Network::User::isTutorialDone();
  if (scene) scene->StartRoutine(DeckHelp(tutorialDone ? missionID : 0));
  MakeDecks();
  Open();
}

void DeckSelect::MakeDecks() {
  _decks.clear();
  if (const auto& decks = Ostrel::Network::User::decks()) {
    for (const auto& [number, deck] : *decks) {
      if (deck && !deck->name.empty()) _decks.push_back(deck->number);
    }
  }
  const Battle::IGameManager* game = SceneMission::Game();
  const int32_t focus = game ? game->LastFocusDeckNumber() : 0;
  _current = _decks.empty() ? 0 : _decks.front();
  for (int32_t number : _decks) {
    if (number == focus) _current = number;
  }
}

void DeckSelect::OnTapPertnerSelect() {
  if (SceneMission* scene = Scene()) scene->ToPartherSelect();
}

void DeckSelect::OnTapGoToDeckEditor() {
  if (Battle::IGameManager* game = SceneMission::Game()) game->SetLastFocusDeckNumber(_current);
  if (SceneMission* scene = Scene()) scene->GoToDeckEditor();
}

void DeckSelect::OnTapMissionInfoButton() {
  SceneMission* scene = Scene();
  engine::Transform* front = scene ? scene->frontCanvas() : nullptr;
  if (auto* dialog = OutGameManager::InstantiateTemplate<MissionInformationDialog>(MissionInformationDialog::TEMPLATE_NAME, front))
    dialog->Open();
}

ENGINE_REGISTER_TYPE(DeckSelect);

}  // namespace OutGame::Mission
