/*
 * Disables the buttons, waits for PushServiceManager to finish its start, then enables them and
 * forwards each typed name and value pair that passes CheckInputField.
 */
#include "app/push/PushServiceNotificator.h"

#include "app/push/PushServiceManager.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace app {

bool PushServiceNotificator::CheckInputField(const engine::Text* name, const engine::Text* input) {
  return name && input && !name->GetText().empty() && !input->GetText().empty();
}

void PushServiceNotificator::SetButtons(bool interactable) {
  if (tagButton) tagButton->SetInteractable(interactable);
  if (eventButton) eventButton->SetInteractable(interactable);
}

engine::Routine PushServiceNotificator::StartAsync() {
  SetButtons(false);
  PushServiceManager* manager = PushServiceManager::Instance();
  if (!manager) co_return;
  co_await manager->Initialize();
  // Initialize also ends after a failed start, so the buttons come alive then too; the manager
  // itself drops what is sent.
  SetButtons(true);
}

void PushServiceNotificator::SetTag() {
  if (!CheckInputField(tagNameInput.Get(), tagValueInput.Get())) return;
  if (auto* manager = PushServiceManager::Instance()) manager->SetTag(tagNameInput->GetText(), tagValueInput->GetText());
}

void PushServiceNotificator::TrackEvent() {
  // Stricter than the manager, which accepts an event without a value; here an empty value field
  // sends nothing.
  if (!CheckInputField(eventNameInput.Get(), eventValueInput.Get())) return;
  if (auto* manager = PushServiceManager::Instance()) {
    manager->TrackEvent(eventNameInput->GetText(), eventValueInput->GetText());
  }
}

ENGINE_REGISTER_TYPE(PushServiceNotificator);

}  // namespace app
