/*
 * Hands the tapped kind to the stored callback before calling Close, so the callback runs first.
 */
#include "outgame/deck/AutoSelectorDialog.h"

#include "engine/SceneObject.h"

namespace OutGame {

ENGINE_REGISTER_TYPE(AutoSelectorDialog);

void AutoSelectorDialog::OnTapSelectType(AutoSelector::SelectType kind) {
  if (onTapSelectTypeAction) onTapSelectTypeAction(kind);
  Close();
}

}  // namespace OutGame
