/*
 * Forwards module and selection requests to the event system behind a tracked reference, so once
 * that system is gone the queries give null and a selection change does nothing.
 */
#include "engine/ui/BaseEventData.h"

#include "engine/ui/EventSystem.h"

namespace engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}

BaseInputModule* BaseEventData::CurrentInputModule() const {
  EventSystem* es = eventSystem_.Get();
  return es ? es->CurrentInputModule() : nullptr;
}

SceneObject* BaseEventData::SelectedObject() const {
  EventSystem* es = eventSystem_.Get();
  return es ? es->CurrentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(SceneObject* object) {
  if (EventSystem* es = eventSystem_.Get()) es->SetSelectedGameObject(object, this);
}

}  // namespace engine
