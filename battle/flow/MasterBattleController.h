#pragma once
// Fixed battles from a settings asset; development builds only.
#include "battle/flow/BattleController.h"
#include "battle/flow/MasterBattleSettings.h"

namespace Battle {

class MasterBattleController final : public BattleController<MasterBattleController> {
 public:
  static constexpr const char* kTypeName = "Battle.MasterBattleController";
  engine::Ref<MasterBattleSettings> masterBattleSettings;
};

}  // namespace Battle
