#pragma once
// Fixed battles from settings assets: the player's deck written into a copy of the settings,
// and the settings turned into the battle description.
#include <cstdint>
#include <memory>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/MasterBattleSettings.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"

namespace OutGame::Mission {

class MasterBattleSettingsGenerator {
 public:
  MasterBattleSettingsGenerator() = delete;
  // A copy of the settings whose party is the deck's (and the support buddy, marked, after the
  // deck's buddies); the rest stays as in the asset. Null without settings.
  static std::shared_ptr<Battle::MasterBattleSettings> Generate(
      const Battle::MasterBattleSettings* missionSettings, int32_t deckNumber,
      const std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy>& supportBuddy);
};

class MasterBattleUtility {
 public:
  MasterBattleUtility() = delete;
  static std::shared_ptr<Battle::BattleInfo> CreateBattleInfo(const Battle::MasterBattleSettings& settings);
  static std::shared_ptr<Ostrel::Network::Models::EntityUserCharacter> MakeCharacter(int32_t mstCharactersId,
                                                                                      int32_t level, int32_t growRank);
};

}  // namespace OutGame::Mission
