/*
 * Turns touches, mouse and navigation axes into event system events, one pass per Process call.
 * Navigation goes first, then touches, and the mouse only in a frame without touches. Touches and
 * mouse buttons both end in PressStep, which sends the press and release events and starts or ends
 * the hold that RepeatAndLongEx times on later calls. TrackFlickHandler must run before PressStep,
 * since a release there uses the flick receiver it stored. Pointer records from the base class
 * carry press, click and drag state between calls.
 */
#include "ui/input/ExtendedInputModule.h"

#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "ui/input/IPointerFlickHandler.h"
#include "ui/input/IPointerLongPressHandler.h"
#include "ui/input/IPointerRepeatHandler.h"

namespace BaseSystem::CustomEvents {

using engine::ExecuteEvents;
using engine::Input;
using engine::SceneObject;
using engine::Vector2;
using InputButton = engine::PointerEventData::InputButton;

namespace {

// Two presses on one object closer than this count as a double click.
constexpr float kDoubleClickTime = 0.3F;

engine::Ref<ExtendedInputModule>& Instance() {
  static engine::Ref<ExtendedInputModule> slot;
  static engine::ResetHookRegistration reset([] { slot.Reset(); });
  return slot;
}

}  // namespace

ExtendedInputModule* ExtendedInputModule::instance() { return Instance().Get(); }
bool ExtendedInputModule::isExist() { return static_cast<bool>(Instance()); }

// The latest module is also the one the input block switches.
void ExtendedInputModule::Awake() {
  Instance() = this;
  app::ServiceSlot<app::IInputModule>::Set(this, this);
}

// Each slot is cleared only while it still holds this module: if module B awoke after A,
// destroying A must leave B in place.
void ExtendedInputModule::OnDestroy() {
  if (Instance().Get() == this) Instance().Reset();
  if (app::ServiceSlot<app::IInputModule>::Get() == this) app::ServiceSlot<app::IInputModule>::Clear();
}

// --- module slot ---------------------------------------------------------------------------------

void ExtendedInputModule::UpdateModule() {
  // The old position has to move over before the new one is read; ShouldActivateModule takes the
  // difference of the two as mouse movement.
  m_LastMousePosition = m_MousePosition;
  m_MousePosition = Vector2(Input::MousePosition());
}

bool ExtendedInputModule::IsModuleSupported() {
  return m_ForceModuleActive || Input::MousePresent() || Input::TouchSupported();
}

bool ExtendedInputModule::ShouldActivateModule() {
  if (!BaseInputModule::ShouldActivateModule()) return false;
  bool activate = m_ForceModuleActive;
  activate |= Input::GetButtonDown(m_SubmitButton);
  activate |= Input::GetButtonDown(m_CancelButton);
  activate |= !engine::Mathf::Approximately(Input::GetAxisRaw(m_HorizontalAxis), 0.0F);
  activate |= !engine::Mathf::Approximately(Input::GetAxisRaw(m_VerticalAxis), 0.0F);
  activate |= (m_MousePosition - m_LastMousePosition).SqrMagnitude() > 0.0F;
  activate |= Input::GetMouseButtonDown(0);
  if (Input::TouchCount() > 0) activate = true;
  return activate;
}

void ExtendedInputModule::ActivateModule() {
  BaseInputModule::ActivateModule();
  m_MousePosition = Vector2(Input::MousePosition());
  m_LastMousePosition = m_MousePosition;
  engine::EventSystem* es = GetEventSystem();
  if (!es) return;
  SceneObject* toSelect = es->CurrentSelectedGameObject();
  if (!toSelect) toSelect = es->FirstSelectedGameObject();
  es->SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void ExtendedInputModule::DeactivateModule() {
  BaseInputModule::DeactivateModule();
  ClearSelection();
}

void ExtendedInputModule::Process() {
  if (!Enabled()) return;
  engine::EventSystem* es = GetEventSystem();
  if (!es) return;
  // A handler that uses the update event blocks move, submit and cancel, and a used move blocks
  // submit and cancel. Without a selected object this step returns false and the chain goes on.
  bool usedEvent = SendUpdateEventToSelectedObject();
  if (es->SendNavigationEvents()) {
    if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
    if (!usedEvent) SendSubmitEventToSelectedObject();
  }
  if (!ProcessTouchEvents() && Input::MousePresent()) ProcessMouseEvent();
}

// --- touches ---------------------------------------------------------------------------------------

bool ExtendedInputModule::ProcessTouchEvents() {
  int count = Input::TouchCount();
  for (int i = 0; i < count; ++i) {
    engine::Touch touch = Input::GetTouch(i);
    if (touch.type == engine::TouchType::Indirect) continue;
    bool pressed = false;
    bool released = false;
    PointerEventData* pointer = GetTouchPointerEventData(touch, pressed, released);
    ProcessTouchPress(*pointer, pressed, released);
    if (!released) {
      ProcessMove(*pointer);
      ProcessDrag(*pointer);
    } else {
      // The record goes last, after the release has used it. The same finger id later gets a new
      // one, which counts as a press.
      RemovePointerData(pointer);
    }
  }
  return count > 0;
}

// The handler lookup runs only when the hit object changes. A null hit clears both references, so
// returning to the same object looks its handler up again.
void ExtendedInputModule::TrackFlickHandler(SceneObject* hit) {
  if (!hit) {
    _flickHandlerObject.Reset();
  } else if (hit != _lastOverObject.Get()) {
    _flickHandlerObject = ExecuteEvents::GetEventHandler<IPointerFlickHandler>(hit);
  }
  _lastOverObject = hit;
}

void ExtendedInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released) {
  TrackFlickHandler(pointerEvent.PointerCurrentRaycast().gameObject.Get());
  PressStep(pointerEvent, pressed, released, false);
}

void ExtendedInputModule::PressStep(PointerEventData& pointerEvent, bool pressed, bool released, bool mouse) {
  SceneObject* currentOverGo = pointerEvent.PointerCurrentRaycast().gameObject.Get();
  float now = engine::Time::UnscaledTime();

  // Press and release are separate blocks, not alternatives: a click that begins and ends within
  // one frame runs both, in this order.
  if (pressed) {
    pointerEvent.SetEligibleForClick(true);
    pointerEvent.SetDelta(Vector2::zero);
    pointerEvent.SetDragging(false);
    pointerEvent.SetUseDragThreshold(true);
    pointerEvent.SetPressPosition(pointerEvent.Position());
    pointerEvent.SetPointerPressRaycast(pointerEvent.PointerCurrentRaycast());
    DeselectIfSelectionChanged(currentOverGo, pointerEvent);
    if (pointerEvent.PointerEnter() != currentOverGo) {
      HandlePointerExitAndEnter(pointerEvent, currentOverGo);
      pointerEvent.SetPointerEnter(currentOverGo);
    }
    SceneObject* newPressed = ExecuteEvents::ExecuteHierarchy<engine::IPointerDownHandler>(
        currentOverGo, pointerEvent, ExecuteEvents::pointerDownHandler);
    // When nothing takes the down event, the click handler becomes the pressed object, so that the
    // release can still match it and click.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(currentOverGo);

    // ClickTime and _longPressed still describe the previous press here, as both are overwritten
    // further down. Presses on one object at 10.0 and 10.2 are 0.2 apart, under 0.3, so the count
    // goes from 1 to 2; another at 10.6 starts again at 1, or at 0 after a long press.
    if (newPressed == pointerEvent.LastPress()) {
      float diff = now - pointerEvent.ClickTime();
      if (diff < kDoubleClickTime) pointerEvent.SetClickCount(pointerEvent.ClickCount() + 1);
      else pointerEvent.SetClickCount(_longPressed ? 0 : 1);
      pointerEvent.SetClickTime(now);
    } else {
      pointerEvent.SetClickCount(1);
    }
    pointerEvent.SetPointerPress(newPressed);
    pointerEvent.SetRawPointerPress(currentOverGo);
    pointerEvent.SetClickTime(now);
    pointerEvent.SetPointerDrag(ExecuteEvents::GetEventHandler<engine::IDragHandler>(currentOverGo));
    // Sent after the drag threshold was switched on above, so a handler can switch it off for this
    // press; ShouldStartDrag then lets the drag begin at the first movement.
    if (SceneObject* drag = pointerEvent.PointerDrag())
      ExecuteEvents::Execute<engine::IInitializePotentialDragHandler>(drag, pointerEvent,
                                                                     ExecuteEvents::initializePotentialDrag);

    // The raw hit is kept rather than the pressed handler, because RepeatAndLongEx compares it
    // with the raycast hit. A press by another pointer overwrites this state and takes the hold
    // over.
    _target = currentOverGo;
    _pressedTime = now;
    _pressed = true;
    _longPressed = false;
    _repeating = false;
    pointerEvent.SetSelectedObject(nullptr);
    ExecuteEvents::Execute<IPointerRepeatHandler>(pointerEvent.PointerPress(), pointerEvent,
                                                  PointerRepeat::pointerRepeatHandler());
  }

  if (released) {
    ExecuteEvents::Execute<engine::IPointerUpHandler>(pointerEvent.PointerPress(), pointerEvent,
                                                      ExecuteEvents::pointerUpHandler);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(currentOverGo);
    // A click needs the release to resolve to the pressed object, with eligibility still standing;
    // a long press or ProcessDrag may have withdrawn it. A drop is tried only when no click is
    // sent.
    if (pointerEvent.PointerPress() == clickHandler && pointerEvent.EligibleForClick()) {
      ExecuteEvents::Execute<engine::IPointerClickHandler>(pointerEvent.PointerPress(), pointerEvent,
                                                           ExecuteEvents::pointerClickHandler);
    } else if (pointerEvent.PointerDrag() && pointerEvent.Dragging()) {
      ExecuteEvents::ExecuteHierarchy<engine::IDropHandler>(currentOverGo, pointerEvent, ExecuteEvents::dropHandler);
    }
    pointerEvent.SetEligibleForClick(false);
    pointerEvent.SetPointerPress(nullptr);
    pointerEvent.SetRawPointerPress(nullptr);

    if (pointerEvent.Dragging()) {
      // ClickTime was set at the press, so this measures the whole gesture: pressed at 5.0 and
      // released at 5.15 gives 0.15, within the default 0.2. The receiver is the flick handler
      // tracked last, not the one at the press. The end drag event goes out only when no flick
      // does.
      if (_flickHandlerObject && now - pointerEvent.ClickTime() <= flickTime) {
        FlickEventData flick(GetEventSystem(), pointerEvent.PressPosition(), pointerEvent.Position());
        ExecuteEvents::Execute<IPointerFlickHandler>(_flickHandlerObject.Get(), flick, PointerFlick::pointerFlickHandler());
      } else if (SceneObject* drag = pointerEvent.PointerDrag()) {
        ExecuteEvents::Execute<engine::IEndDragHandler>(drag, pointerEvent, ExecuteEvents::endDragHandler);
      }
    }
    pointerEvent.SetDragging(false);
    pointerEvent.SetPointerDrag(nullptr);

    if (mouse) {
      // The mouse stays over something: refresh enter and exit instead of leaving.
      if (currentOverGo != pointerEvent.PointerEnter()) {
        HandlePointerExitAndEnter(pointerEvent, nullptr);
        HandlePointerExitAndEnter(pointerEvent, currentOverGo);
      }
    } else {
      ExecuteEvents::ExecuteHierarchy<engine::IPointerExitHandler>(pointerEvent.PointerEnter(), pointerEvent,
                                                                   ExecuteEvents::pointerExitHandler);
      pointerEvent.SetPointerEnter(nullptr);
    }
    _target.Reset();
    _pressed = false;
  }

  if (!released && _pressed) RepeatAndLongEx(pointerEvent, now);
}

void ExtendedInputModule::RepeatAndLongEx(PointerEventData& data, float time) {
  // Leaving the pressed object ends the hold for good: _pressed turns true only at a new press, so
  // coming back does not resume it. Click eligibility is untouched here.
  if (_target.Get() != data.PointerCurrentRaycast().gameObject.Get()) {
    _target.Reset();
    _pressed = false;
    return;
  }
  SceneObject* press = data.PointerPress();
  // Fires once per press, and only if a long press handler is found; without one the click stays
  // eligible however long the hold lasts. With one, the release no longer clicks.
  if (!_longPressed && time - _pressedTime > longPressTime &&
      ExecuteEvents::GetEventHandler<IPointerLongPressHandler>(press)) {
    ExecuteEvents::Execute<IPointerLongPressHandler>(press, data, PointerLongPress::pointerLongPressHandler());
    _longPressed = true;
    data.SetEligibleForClick(false);
  }
  if (_repeating) {
    if (time - _repeatedTime > repeatInterval) {
      data.SetSelectedObject(data.PointerPress());
      ExecuteEvents::Execute<IPointerRepeatHandler>(data.PointerPress(), data, PointerRepeat::pointerRepeatHandler());
      // Adding the interval instead of storing the current time keeps late frames from stretching
      // the rhythm. With an interval of 0.2 and the mark at 1.01, a frame at 1.25 moves the mark
      // to 1.21, so the next repeat is due after 1.41, not 1.45. One call sends at most one
      // repeat.
      _repeatedTime += repeatInterval;
    }
  } else if (time - _pressedTime > repeatWait) {
    ExecuteEvents::Execute<IPointerRepeatHandler>(data.PointerPress(), data, PointerRepeat::pointerRepeatHandler());
    _repeatedTime = time;
    _repeating = true;
  }
}

// --- mouse -----------------------------------------------------------------------------------------

void ExtendedInputModule::ProcessMouseEvent(int id) {
  MouseState& mouseData = GetMousePointerEventData(id);
  MouseButtonEventData& left = mouseData.GetButtonState(InputButton::Left).eventData();
  TrackFlickHandler(left.buttonData->PointerCurrentRaycast().gameObject.Get());

  // Only the left record goes through ProcessMove: hover belongs to the mouse as a whole, and the
  // other two records copy it from the left.
  ProcessMousePress(left);
  ProcessMove(*left.buttonData);
  ProcessDrag(*left.buttonData);
  MouseButtonEventData& right = mouseData.GetButtonState(InputButton::Right).eventData();
  ProcessMousePress(right);
  ProcessDrag(*right.buttonData);
  MouseButtonEventData& middle = mouseData.GetButtonState(InputButton::Middle).eventData();
  ProcessMousePress(middle);
  ProcessDrag(*middle.buttonData);

  if (!engine::Mathf::Approximately(left.buttonData->ScrollDelta().SqrMagnitude(), 0.0F)) {
    SceneObject* scrollHandler = ExecuteEvents::GetEventHandler<engine::IScrollHandler>(
        left.buttonData->PointerCurrentRaycast().gameObject.Get());
    ExecuteEvents::ExecuteHierarchy<engine::IScrollHandler>(scrollHandler, *left.buttonData, ExecuteEvents::scrollHandler);
  }
}

void ExtendedInputModule::ProcessMousePress(MouseButtonEventData& data) {
  PressStep(*data.buttonData, data.PressedThisFrame(), data.ReleasedThisFrame(), true);
}

// --- navigation ------------------------------------------------------------------------------------

bool ExtendedInputModule::SendUpdateEventToSelectedObject() {
  engine::EventSystem* es = GetEventSystem();
  if (!es || !es->CurrentSelectedGameObject()) return false;
  engine::BaseEventData& data = GetBaseEventData();
  ExecuteEvents::Execute<engine::IUpdateSelectedHandler>(es->CurrentSelectedGameObject(), data,
                                                         ExecuteEvents::updateSelectedHandler);
  return data.Used();
}

Vector2 ExtendedInputModule::GetRawMoveVector() {
  Vector2 move(Input::GetAxisRaw(m_HorizontalAxis), Input::GetAxisRaw(m_VerticalAxis));
  // In the frame of the button press a partly risen axis is snapped to full: 0.3 becomes 1. An
  // axis at exactly 0 stays 0.
  if (Input::GetButtonDown(m_HorizontalAxis)) {
    if (move.x < 0) move.x = -1;
    if (move.x > 0) move.x = 1;
  }
  if (Input::GetButtonDown(m_VerticalAxis)) {
    if (move.y < 0) move.y = -1;
    if (move.y > 0) move.y = 1;
  }
  return move;
}

bool ExtendedInputModule::SendMoveEventToSelectedObject() {
  float time = engine::Time::UnscaledTime();
  Vector2 movement = GetRawMoveVector();
  if (engine::Mathf::Approximately(movement.x, 0.0F) && engine::Mathf::Approximately(movement.y, 0.0F)) {
    m_ConsecutiveMoveCount = 0;
    return false;
  }
  bool allow = Input::GetButtonDown(m_HorizontalAxis) || Input::GetButtonDown(m_VerticalAxis);
  bool similarDir = Vector2::Dot(movement, m_LastMoveVector) > 0;
  if (!allow) {
    // A button press moves at once. A held direction waits m_RepeatDelay after its first move,
    // then follows the shorter rate: with the defaults, a move at 2.0 is repeated after 2.5 and
    // then about every 0.1 seconds.
    if (similarDir && m_ConsecutiveMoveCount == 1) allow = time > m_PrevActionTime + m_RepeatDelay;
    else allow = time > m_PrevActionTime + 1.0F / m_InputActionsPerSecond;
  }
  if (!allow) return false;
  engine::AxisEventData& axis = GetAxisEventData(movement.x, movement.y, 0.6F);
  if (axis.moveDir != engine::MoveDirection::None) {
    if (engine::EventSystem* es = GetEventSystem())
      ExecuteEvents::Execute<engine::IMoveHandler>(es->CurrentSelectedGameObject(), axis, ExecuteEvents::moveHandler);
    // Zeroed before the increment, so a new direction counts as 1 and gets the long repeat delay
    // again.
    if (!similarDir) m_ConsecutiveMoveCount = 0;
    ++m_ConsecutiveMoveCount;
    m_PrevActionTime = time;
    m_LastMoveVector = movement;
  } else {
    m_ConsecutiveMoveCount = 0;
  }
  return axis.Used();
}

bool ExtendedInputModule::SendSubmitEventToSelectedObject() {
  engine::EventSystem* es = GetEventSystem();
  if (!es || !es->CurrentSelectedGameObject()) return false;
  engine::BaseEventData& data = GetBaseEventData();
  // Both checks share one event but read the selection anew. A submit handler that uses the event
  // does not hold back a cancel pressed in the same frame.
  if (Input::GetButtonDown(m_SubmitButton))
    ExecuteEvents::Execute<engine::ISubmitHandler>(es->CurrentSelectedGameObject(), data, ExecuteEvents::submitHandler);
  if (Input::GetButtonDown(m_CancelButton))
    ExecuteEvents::Execute<engine::ICancelHandler>(es->CurrentSelectedGameObject(), data, ExecuteEvents::cancelHandler);
  return data.Used();
}

ENGINE_REGISTER_TYPE(ExtendedInputModule);

}  // namespace BaseSystem::CustomEvents
