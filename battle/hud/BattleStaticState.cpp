/*
 * Forwards each reset to the class that owns the static state; Install puts a shared instance in
 * the service slot through which the app reaches it.
 */
#include "battle/hud/BattleStaticState.h"

#include <memory>

#include "app/ServiceSlot.h"
#include "battle/hud/ConfirmWindow.h"
#include "battle/presentation/WinPerformance.h"

namespace Battle::Hud {

void BattleStaticState::ResetConfirmWindowStatic() { ConfirmWindow::ResetStatic(); }

void BattleStaticState::ResetWinAnimationStatic() { WinAnimationUtility::ResetStatic(); }

void BattleStaticState::Install() { app::ServiceSlot<app::IBattleStaticState>::Set(std::make_shared<BattleStaticState>()); }

}  // namespace Battle::Hud
