#pragma once
#include <cstdint>
#include <memory>

#include "battle/flow/BattleController.h"
#include "battle/flow/MasterBattleSettings.h"
#include "net/models/EntityUserBuddy.h"

namespace Battle {

class TutorialBattleController final : public BattleController<TutorialBattleController> {
 public:
  static constexpr const char* kTypeName = "Battle.TutorialBattleController";
  int32_t deckNumber = 0;
  std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy> supportBuddy;
  // The loaded asset's copy with the player's deck written in.
  std::shared_ptr<MasterBattleSettings> masterBattleSettings;
};

}  // namespace Battle
