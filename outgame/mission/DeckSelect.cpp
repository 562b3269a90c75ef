/*
 * Prepares the deck step each time it begins: boss panel, info flag, help, deck list, then the
 * opening itself. The mission comes from the scene and the decks from the player's data. The deck
 * in view is remembered through the game manager, so a trip to the deck editor can return to the
 * same one. Most taps are passed on to the scene or open a dialog.
 */
#include "outgame/mission/DeckSelect.h"

#include "net/gameserver/TutorialSeed.h"

#include "app/IHelpDialogManager.h"
#include "app/ITutorialFilterOpener.h"
#include "app/ServiceSlot.h"
#include "battle/flow/IGameManager.h"
#include "data/master/MissionRows.h"
#include "engine/SceneObject.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserDeck.h"
#include "net/player/User.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/mission/BossPanelDialogs.h"
#include "outgame/mission/MissionUtility.h"
#include "outgame/mission/SceneMission.h"
#include "ui/CommonDetailContentData.h"
#include "ui/DeckParameterCalculator.h"
#include "ui/ICommonDetailDialog.h"

namespace OutGame::Mission {
namespace {

constexpr int32_t kDisplayDeck = 1700;

}  // namespace

// Waits for the help dialog before going on, so the tutorial filter does not open over it. It uses
// no member of the panel, which is why it can be static and run on the scene.
engine::Routine DeckSelect::DeckHelp(int32_t detailId) {
  if (app::IHelpDialogManager* help = app::ServiceSlot<app::IHelpDialogManager>::Get())
    co_await help->Show(kDisplayDeck, detailId);
  if (Ostrel::Network::User::isTutorialDone()) co_return;
  if (app::ITutorialFilterOpener* filter = app::ServiceSlot<app::ITutorialFilterOpener>::Get())
    filter->OpenFilter(OutGameManager::dialogParent(), {"PartnerSelectButton"});
}

void DeckSelect::Begin() {
  GetSceneObject()->SetActive(true);
  SceneMission* scene = Scene();
  const int32_t missionID = scene ? scene->selectedMissionID() : 0;
  const auto mission = MissionUtility::Mission(missionID);
  const auto* tutorial = Ostrel::Network::TutorialSeed::coreAssetData();
  // During the tutorial its own boss data wins over the mission's. If that data is missing the
  // mission's is used, and with neither the panel keeps what it showed.
  if (!Ostrel::Network::User::isTutorialDone() && tutorial && bossPanel)
    bossPanel->UpdateContents(tutorial->MissionMonsterCategoryID, tutorial->MissionDangerously);
  else if (mission && bossPanel)
    bossPanel->UpdateContents(mission->monster_category_id, mission->dangerously);
  _infoShown = mission && mission->is_info;
  SceneMission::SetDeckFooter();
  const bool tutorialDone = Ostrel::Network::User::isTutorialDone();
  // The help gets the mission's id as detail once the tutorial is done, and 0 during it.
  if (scene) scene->StartRoutine(DeckHelp(tutorialDone ? missionID : 0));
  // The list and the current deck are set before Open, so the panel does not open with those of an
  // earlier visit.
  MakeDecks();
  Open();
}

void DeckSelect::MakeDecks() {
  _decks.clear();
  if (const auto& decks = Ostrel::Network::User::decks()) {
    for (const auto& [number, deck] : *decks) {
      // A deck without a name is left out of the paging.
      if (deck && !deck->name.empty()) _decks.push_back(deck->number);
    }
  }
  const Battle::IGameManager* game = SceneMission::Game();
  const int32_t focus = game ? game->LastFocusDeckNumber() : 0;
  // The first deck is the fallback, replaced only if the last focused one is still listed. With
  // decks 1, 2 and 4, a focus of 4 selects 4, a focus of 3 selects 1; with no decks the current
  // number is 0.
  _current = _decks.empty() ? 0 : _decks.front();
  for (int32_t number : _decks) {
    if (number == focus) _current = number;
  }
}

void DeckSelect::OnTapPertnerSelect() {
  if (SceneMission* scene = Scene()) scene->ToPartherSelect();
}

void DeckSelect::OnTapGoToDeckEditor() {
  // Stored before leaving, because MakeDecks reads it on return to choose the deck in view.
  if (Battle::IGameManager* game = SceneMission::Game()) game->SetLastFocusDeckNumber(_current);
  if (SceneMission* scene = Scene()) scene->GoToDeckEditor();
}

void DeckSelect::OnTapCharacterDetail(int32_t characterIndex) {
  const auto& decks = Ostrel::Network::User::decks();
  const auto deck = decks ? decks->Get(_current) : nullptr;
  // The index is checked as signed first; only then is the cast to size_t below free of
  // wraparound.
  if (!deck || characterIndex < 0 || characterIndex >= static_cast<int32_t>(deck->CharacterIds().size())) return;
  // A slot may hold no character, in which case the lookup is skipped and nothing opens.
  const std::optional<int32_t> masterId = deck->CharacterIds()[static_cast<std::size_t>(characterIndex)];
  const auto& characters = Ostrel::Network::User::characters();
  const auto character = masterId && characters ? characters->Get(*masterId) : nullptr;
  if (!character) return;
  const ui::DeckParameterCalculator calculator;
  const auto& buddies = deck->BuddyIds();
  const auto& subs = deck->SubSoulbrandIds();
  // The detail gets the totals of the whole deck's buddies and sub soulbrands along with the
  // character, so the same character can show different figures in another deck.
  const ui::CommonDetailContentData data(
      character.get(), calculator.TotalBuddyParameter(std::vector<std::string>(buddies.begin(), buddies.end())),
      calculator.TotalSubSoulbrandParameter(std::vector<std::string>(subs.begin(), subs.end())), deck->pc_user_weapon_id);
  if (ui::ICommonDetailDialog* dialog = app::ServiceSlot<ui::ICommonDetailDialog>::Get()) dialog->CreateAndOpen(data);
}

void DeckSelect::OnTapMissionInfoButton() {
  SceneMission* scene = Scene();
  engine::Transform* front = scene ? scene->frontCanvas() : nullptr;
  if (auto* dialog = OutGameManager::InstantiateTemplate<MissionInformationDialog>(MissionInformationDialog::TEMPLATE_NAME, front))
    dialog->Open();
}

ENGINE_REGISTER_TYPE(DeckSelect);

}  // namespace OutGame::Mission
