/*
 * Turns a click into the dialog's answer index, counted from 0 by sibling order, so reordering the
 * buttons or putting another child before them changes the answers.
 */
#include "ui/CommonDialogueButton.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/EventMethods.h"
#include "ui/CommonDialogue.h"

namespace Utility {

void CommonDialogueButton::OnPress() {
  CommonDialogue* dialog = GetComponentInParent<CommonDialogue>();
  if (!dialog) return;
  dialog->OnPress(GetSceneObject()->GetTransform()->GetSiblingIndex());
}

ENGINE_REGISTER_TYPE(CommonDialogueButton);
ENGINE_REGISTER_EVENT_METHOD(CommonDialogueButton, OnPress);

}  // namespace Utility
