#pragma once
#include "engine/Object.h"

namespace engine {

class BaseInputModule;
class EventSystem;
class SceneObject;

// The record every UI event carries; a handler can mark it used.
class AbstractEventData {
 public:
  virtual ~AbstractEventData() = default;
  virtual void Reset() { used_ = false; }
  void Use() { used_ = true; }
  bool Used() const { return used_; }

 protected:
  bool used_ = false;
};

// An event bound to an event system: reads and changes its selection.
class BaseEventData : public AbstractEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem);
  EventSystem* GetEventSystem() const { return eventSystem_.Get(); }
  BaseInputModule* CurrentInputModule() const;
  SceneObject* SelectedObject() const;
  // Selects through the event system, with this record as the event data.
  void SetSelectedObject(SceneObject* object);

 private:
  Ref<EventSystem> eventSystem_;
};

}  // namespace engine
