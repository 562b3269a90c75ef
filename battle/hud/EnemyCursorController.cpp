#include "battle/hud/EnemyCursorController.h"

namespace Battle::Hud {

void EnemyCursorController::Initialize() {
  if (EnemyCursorController* cursor = Instance()) cursor->SetEnabled(false);
}

bool EnemyCursorController::IsEnabled() {
  EnemyCursorController* cursor = Instance();
  return cursor && cursor->Enabled();
}

void EnemyCursorController::SetEnable(bool enable) {
  if (EnemyCursorController* cursor = Instance()) cursor->SetEnabled(enable);
}

ENGINE_REGISTER_TYPE(EnemyCursorController);

}  // namespace Battle::Hud
