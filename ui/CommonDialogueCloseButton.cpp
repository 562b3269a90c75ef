/*
 * Closes the enclosing dialog from its corner button; the sound is optional, and a missing sound
 * player does not keep the dialog open.
 */
#include "ui/CommonDialogueCloseButton.h"

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventMethods.h"
#include "ui/CommonDialogue.h"

namespace OutGame {

void CommonDialogueCloseButton::OnPress() {
  if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get()) sound->PlaySystemSE(SE_NAME);
  // Close() carries no button index, unlike a press on a CommonDialogueButton.
  if (auto* dialog = GetComponentInParent<Utility::CommonDialogue>()) dialog->Close();
}

ENGINE_REGISTER_TYPE(CommonDialogueCloseButton);
ENGINE_REGISTER_EVENT_METHOD(CommonDialogueCloseButton, OnPress);

}  // namespace OutGame
