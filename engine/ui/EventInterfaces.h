/*
 * Declares one abstract class per UI event, each with a single callback, so that a component opts
 * in to just the events whose classes it derives from. The callbacks take their event data by
 * reference, as pointer, axis or plain base data. ExecuteEvents finds handlers by casting
 * components to these classes and checks the kind of data before it calls them.
 */
#pragma once
// The handler interfaces of the UI event system. A component receives an event by
// implementing its interface; the event system reaches it through ExecuteEvents.

namespace engine {

// Forward declarations are enough because the data is only passed by reference here; a handler
// that reads it needs the full definition.
class AxisEventData;
class BaseEventData;
class PointerEventData;

// Base of every handler interface, the custom ones included.
class IEventSystemHandler {
 public:
  // Makes the handler types polymorphic, which dynamic_cast between them relies on, and lets one
  // be destroyed through a pointer to this base.
  virtual ~IEventSystemHandler() = default;
};

// The inheritance is virtual here and in the interfaces below, so a component that implements
// several of them holds a single base object and converts to it without ambiguity. Getting from
// that base back to an interface takes a dynamic_cast, as static_cast cannot go down from a
// virtual base.
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& eventData) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  // EventSystem sends this after the new object has been stored as the selection. Selecting
  // something else from inside the callback is refused.
  virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  // EventSystem sends this while the old object is still the stored selection, so the callback
  // cannot learn from the event system what comes next.
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnMove(AxisEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace engine
