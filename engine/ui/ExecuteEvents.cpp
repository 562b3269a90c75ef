/*
 * Defines the ready-made event functions that callers pass to ExecuteEvents, one for each handler
 * interface of the event system. Each takes a handler and untyped event data, checks that the data
 * is of the kind the callback expects, and then calls the callback. The dispatch templates decide
 * which handlers are reached; the functions here only make the final typed call.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/HandlerDispatch.h"

namespace engine {

// CanHandleEvent asks this before it tries the cast, so a component that is refused here does not
// count as a handler, even if it implements the interface.
bool ExecuteEvents::ShouldSendToComponent(const Component& component) { return ReceivesEvents(component); }

namespace {
// Builds the function for one callback. The method is a template argument, so the lambda captures
// nothing, and a D that differs from the callback's parameter type does not compile.
template <class T, class D, void (T::*Method)(D&)>
EventFunction<T> Make() {
  // The check throws std::logic_error on the wrong kind of data, before the handler is entered.
  return [](T& handler, BaseEventData& data) { (handler.*Method)(ExecuteEvents::ValidateEventData<D>(data)); };
}
}  // namespace

// From here to scrollHandler the functions need PointerEventData. These constants are filled
// during static initialisation, so static initialisers in other source files must not rely on them
// being set.
const EventFunction<IPointerEnterHandler> ExecuteEvents::pointerEnterHandler =
    Make<IPointerEnterHandler, PointerEventData, &IPointerEnterHandler::OnPointerEnter>();
const EventFunction<IPointerExitHandler> ExecuteEvents::pointerExitHandler =
    Make<IPointerExitHandler, PointerEventData, &IPointerExitHandler::OnPointerExit>();
const EventFunction<IPointerDownHandler> ExecuteEvents::pointerDownHandler =
    Make<IPointerDownHandler, PointerEventData, &IPointerDownHandler::OnPointerDown>();
const EventFunction<IPointerUpHandler> ExecuteEvents::pointerUpHandler =
    Make<IPointerUpHandler, PointerEventData, &IPointerUpHandler::OnPointerUp>();
const EventFunction<IPointerClickHandler> ExecuteEvents::pointerClickHandler =
    Make<IPointerClickHandler, PointerEventData, &IPointerClickHandler::OnPointerClick>();
const EventFunction<IInitializePotentialDragHandler> ExecuteEvents::initializePotentialDrag =
    Make<IInitializePotentialDragHandler, PointerEventData, &IInitializePotentialDragHandler::OnInitializePotentialDrag>();
const EventFunction<IBeginDragHandler> ExecuteEvents::beginDragHandler =
    Make<IBeginDragHandler, PointerEventData, &IBeginDragHandler::OnBeginDrag>();
const EventFunction<IDragHandler> ExecuteEvents::dragHandler =
    Make<IDragHandler, PointerEventData, &IDragHandler::OnDrag>();
const EventFunction<IEndDragHandler> ExecuteEvents::endDragHandler =
    Make<IEndDragHandler, PointerEventData, &IEndDragHandler::OnEndDrag>();
const EventFunction<IDropHandler> ExecuteEvents::dropHandler =
    Make<IDropHandler, PointerEventData, &IDropHandler::OnDrop>();
const EventFunction<IScrollHandler> ExecuteEvents::scrollHandler =
    Make<IScrollHandler, PointerEventData, &IScrollHandler::OnScroll>();
// Takes the base kind, so the check passes for whatever event data is given, pointer data
// included.
const EventFunction<IUpdateSelectedHandler> ExecuteEvents::updateSelectedHandler =
    Make<IUpdateSelectedHandler, BaseEventData, &IUpdateSelectedHandler::OnUpdateSelected>();
// SetSelectedGameObject passes this and the deselect function with either the caller's data or its
// own placeholder, which is why both accept the base kind.
const EventFunction<ISelectHandler> ExecuteEvents::selectHandler =
    Make<ISelectHandler, BaseEventData, &ISelectHandler::OnSelect>();
const EventFunction<IDeselectHandler> ExecuteEvents::deselectHandler =
    Make<IDeselectHandler, BaseEventData, &IDeselectHandler::OnDeselect>();
// The one function here that needs AxisEventData; sending a move event with a plain BaseEventData
// throws.
const EventFunction<IMoveHandler> ExecuteEvents::moveHandler =
    Make<IMoveHandler, AxisEventData, &IMoveHandler::OnMove>();
const EventFunction<ISubmitHandler> ExecuteEvents::submitHandler =
    Make<ISubmitHandler, BaseEventData, &ISubmitHandler::OnSubmit>();
const EventFunction<ICancelHandler> ExecuteEvents::cancelHandler =
    Make<ICancelHandler, BaseEventData, &ICancelHandler::OnCancel>();

}  // namespace engine
