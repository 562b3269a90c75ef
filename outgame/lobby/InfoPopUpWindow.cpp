/*
 * Keeps the reference to the button that owns the pop-up and lets Create lift that button again;
 * without a window or an owner Create does nothing.
 */
#include "outgame/lobby/InfoPopUpWindow.h"

#include "outgame/lobby/InfoPopUpButton.h"
#include "engine/SceneObject.h"

namespace OutGame {

void InfoPopUpWindow::Create(InfoPopUpButton* /*owner*/) {
  if (!IsExist()) return;
  if (InfoPopUpButton* current = Instance()->ownerButton()) current->TurnOff();
}

// Null when no owner is set or the object is of another type.
InfoPopUpButton* InfoPopUpWindow::ownerButton() const { return dynamic_cast<InfoPopUpButton*>(_ownerButton.Get()); }
void InfoPopUpWindow::SetOwnerButton(InfoPopUpButton* owner) { _ownerButton = owner; }

ENGINE_REGISTER_TYPE(InfoPopUpWindow);

}  // namespace OutGame
