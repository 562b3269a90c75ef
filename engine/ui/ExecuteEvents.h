#pragma once
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/HandlerDispatch.h"
#include "engine/SceneObject.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Calls one handler method with the event data; the custom handler interfaces bring their own.
template <class T>
using EventFunction = std::function<void(T& handler, BaseEventData& eventData)>;

// Event dispatch: to the handlers on one object, up the hierarchy to the first object that
// handles the event, or a look-up of that object. A behaviour receives events only while it is
// active and enabled; an exception thrown by a handler is logged and the others still run.
class ExecuteEvents {
 public:
  // Sends to every handler of T on the target; true when there was at least one.
  template <class T>
  static bool Execute(SceneObject* target, BaseEventData& data, const EventFunction<T>& function) {
    return ExecuteOnHandlers<T>(target, [&](T& handler) { function(handler, data); }) > 0;
  }

  // Sends to the first object at or above `root` that handles T; returns that object or null.
  template <class T>
  static SceneObject* ExecuteHierarchy(SceneObject* root, BaseEventData& data, const EventFunction<T>& function) {
    for (SceneObject* o = IsAlive(root) ? root : nullptr; o; o = o->Parent())
      if (Execute<T>(o, data, function)) return o;
    return nullptr;
  }

  template <class T>
  static bool CanHandleEvent(const SceneObject* object) {
    if (!IsAlive(object)) return false;
    for (const auto& c : object->Components())
      if (ShouldSendToComponent(*c) && dynamic_cast<T*>(c)) return true;
    return false;
  }

  // The nearest object at or above `root` with a handler of T, or null.
  template <class T>
  static SceneObject* GetEventHandler(SceneObject* root) {
    for (SceneObject* o = IsAlive(root) ? root : nullptr; o; o = o->Parent())
      if (CanHandleEvent<T>(o)) return o;
    return nullptr;
  }

  // The data as the kind an event function expects; another kind is a programming error.
  template <class D>
  static D& ValidateEventData(BaseEventData& data) {
    auto* typed = dynamic_cast<D*>(&data);
    if (!typed) throw std::logic_error("event data of the wrong kind for this event function");
    return *typed;
  }

  static bool ShouldSendToComponent(const Component& component);

  static const EventFunction<IPointerEnterHandler> pointerEnterHandler;
  static const EventFunction<IPointerExitHandler> pointerExitHandler;
  static const EventFunction<IPointerDownHandler> pointerDownHandler;
  static const EventFunction<IPointerUpHandler> pointerUpHandler;
  static const EventFunction<IPointerClickHandler> pointerClickHandler;
  static const EventFunction<IInitializePotentialDragHandler> initializePotentialDrag;
  static const EventFunction<IBeginDragHandler> beginDragHandler;
  static const EventFunction<IDragHandler> dragHandler;
  static const EventFunction<IEndDragHandler> endDragHandler;
  static const EventFunction<IDropHandler> dropHandler;
  static const EventFunction<IScrollHandler> scrollHandler;
  static const EventFunction<IUpdateSelectedHandler> updateSelectedHandler;
  static const EventFunction<ISelectHandler> selectHandler;
  static const EventFunction<IDeselectHandler> deselectHandler;
  static const EventFunction<IMoveHandler> moveHandler;
  static const EventFunction<ISubmitHandler> submitHandler;
  static const EventFunction<ICancelHandler> cancelHandler;
};

}  // namespace engine
