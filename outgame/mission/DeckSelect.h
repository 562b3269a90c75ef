#pragma once
// The deck step: the mission's boss, the player's named decks to page through, the deck
// editor and the mission information, and the button on to the helper.
#include <cstdint>
#include <vector>

#include "outgame/mission/BossPanel.h"
#include "outgame/mission/MissionCanvas.h"

namespace OutGame::Mission {

class DeckSelect : public MissionCanvas {
 public:
  void Begin();
  void Exit() { Close(); }
  void ReturnForDeckEditor() { MakeDecks(); }

  // The decks of the carousel, by number, in the order of the player's deck table.
  const std::vector<int32_t>& decks() const { return _decks; }
  int32_t currentViewDeckNumber() const { return _current; }
  void SetCurrentViewDeckNumber(int32_t number) { _current = number; }
  bool missionInfoButtonShown() const { return _infoShown; }

  void OnTapPertnerSelect();
  void OnTapGoToDeckEditor();
  // The detail of the character in a slot (0-based) of the deck shown; nothing for a deck or a
  // character the player does not have.
  void OnTapCharacterDetail(int32_t characterIndex);
  // The mission information dialog on the scene's front canvas, opened.
  void OnTapMissionInfoButton();

  engine::Ref<MissionBossPanel> bossPanel;

  static void DescribeFields(auto& f) {
    MissionCanvas::DescribeFields(f);
    f.Field("bossPanel", &DeckSelect::bossPanel);
  }

 private:
  void MakeDecks();
  static engine::Routine DeckHelp(int32_t detailId);

  std::vector<int32_t> _decks;
  int32_t _current = 0;
  bool _infoShown = false;
};

}  // namespace OutGame::Mission
