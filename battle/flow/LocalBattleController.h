#pragma once
// Developer battles from a local settings asset; development builds only.
#include "battle/flow/BattleController.h"
#include "battle/flow/LocalBattleSettings.h"

namespace Battle {

class LocalBattleController final : public BattleController<LocalBattleController> {
 public:
  static constexpr const char* kTypeName = "Battle.LocalBattleController";
  engine::Ref<LocalBattleSettings> settings;
};

}  // namespace Battle
