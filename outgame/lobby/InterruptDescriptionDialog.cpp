/*
 * Builds a full-size, tap-to-close dialog in code and reports its closing. Create assembles image,
 * button and dialog on one object and ties the tap to Close, which hides the object, queues its
 * destruction and raises the event with the id.
 */
#include "outgame/lobby/InterruptDescriptionDialog.h"

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace OutGame {

InterruptDescriptionDialog* InterruptDescriptionDialog::Create(int32_t id, engine::Transform* parent) {
  engine::RectTransform* rect = engine::RectTransform::Create(OBJECT_NAME, parent);
  // Anchors at the parent's corners with zero offsets: the dialog follows the parent's size.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  engine::SceneObject* object = rect->GetSceneObject();
  // The whole face takes the tap, so nothing below it does while it is open.
  auto* face = object->AddComponent<engine::Image>();
  face->SetRaycastTarget(true);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  auto* dialog = object->AddComponent<InterruptDescriptionDialog>();
  dialog->id_ = id;
  dialog->opened_ = true;
  engine::Ref<InterruptDescriptionDialog> self(dialog);
  button->onClick().AddListener([self] {
    if (self) self->Close();
  });
  return dialog;
}

void InterruptDescriptionDialog::Close() {
  if (!opened_) return;
  // Cleared before the event, so a listener that calls Close again returns at the check above.
  opened_ = false;
  GetSceneObject()->SetActive(false);
  engine::Destroy(GetSceneObject());
  onClose_.Invoke(id_);
}

ENGINE_REGISTER_TYPE(InterruptDescriptionDialog);

}  // namespace OutGame
