/*
 * Holds the battle mode in one static optional, so it can be read and set while no manager is
 * installed. Until it is set, battleMode falls back to DebugLocal and isDebugBattle is true;
 * isBattleModeConfigured tells the two cases apart.
 */
#include "battle/flow/IBattleManager.h"

#include <optional>

#include "app/ApplicationEnvironment.h"
#include "app/ServiceSlot.h"
#include "engine/World.h"

namespace Battle {
namespace {

std::optional<BattleMode>& Mode() {
  static std::optional<BattleMode> mode;
  // Being static, the hook is registered once, on the first access to the mode.
  static engine::ResetHookRegistration reset([] { mode.reset(); });
  return mode;
}

}  // namespace

BattleMode IBattleManager::battleMode() { return Mode().value_or(BattleMode::DebugLocal); }
void IBattleManager::SetBattleMode(BattleMode mode) { Mode() = mode; }
bool IBattleManager::isBattleModeConfigured() { return Mode().has_value(); }

bool IBattleManager::isDebugBattle() {
  const BattleMode mode = battleMode();
  return mode == BattleMode::DebugLocal || mode == BattleMode::DebugMaster;
}

bool IBattleManager::DeveloperBattlesAllowed() {
  const app::ApplicationEnvironment* environment = app::ApplicationEnvironment::Instance();
  // With no environment installed, developer battles are refused.
  return environment && environment->IsDevelopmentBuild;
}

IBattleManager* IBattleManager::Current() { return app::ServiceSlot<IBattleManager>::Get(); }

}  // namespace Battle
