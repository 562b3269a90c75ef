/*
 * Keeps one record per pointer id, for fingers and the three mouse buttons, and fills it on
 * request with position, delta, button and the object hit by a raycast. The derived module asks
 * for a record, runs its own press handling and then passes it to ProcessMove and ProcessDrag.
 * m_PointerData owns the records, while m_MouseState and callers hold plain pointers that end with
 * them. Press, click and drag state lives in a record until RemovePointerData or ClearSelection
 * drops it.
 */
#include "ui/input/ExtendedPointerModule.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace BaseSystem::CustomEvents {

using engine::ExecuteEvents;
using engine::SceneObject;
using engine::Vector2;
using FramePressState = engine::PointerEventData::FramePressState;
using InputButton = engine::PointerEventData::InputButton;

// --- mouse state ---------------------------------------------------------------------------------

bool ExtendedPointerModule::MouseState::AnyPressesThisFrame() const {
  for (const ButtonState& b : m_TrackedButtons)
    if (b.m_EventData.PressedThisFrame()) return true;
  return false;
}

bool ExtendedPointerModule::MouseState::AnyReleasesThisFrame() const {
  for (const ButtonState& b : m_TrackedButtons)
    if (b.m_EventData.ReleasedThisFrame()) return true;
  return false;
}

ExtendedPointerModule::ButtonState& ExtendedPointerModule::MouseState::GetButtonState(InputButton button) {
  for (ButtonState& b : m_TrackedButtons)
    if (b.m_Button == button) return b;
  // A button asked for the first time gets an entry here, so a lookup always has a result. It
  // refers into the list, which lets SetButtonState edit the entry in place.
  ButtonState added;
  added.m_Button = button;
  m_TrackedButtons.push_back(added);
  return m_TrackedButtons.back();
}

void ExtendedPointerModule::MouseState::SetButtonState(InputButton button, FramePressState stateForMouseButton,
                                                       PointerEventData* data) {
  ButtonState& toModify = GetButtonState(button);
  toModify.m_EventData.buttonState = stateForMouseButton;
  toModify.m_EventData.buttonData = data;
}

// --- pointer records -----------------------------------------------------------------------------

bool ExtendedPointerModule::GetPointerData(int id, PointerEventData*& data, bool create) {
  // The result says whether a record was made just now, not whether one was found. A missing id
  // without `create` gives false and a null pointer.
  for (auto& [key, value] : m_PointerData)
    if (key == id) {
      data = value.get();
      return false;
    }
  if (!create) {
    data = nullptr;
    return false;
  }
  // Each record is its own heap object, so the pointer handed out stays valid while the list
  // grows, until the record is erased.
  auto made = std::make_unique<PointerEventData>(GetEventSystem());
  made->SetPointerId(id);
  data = made.get();
  m_PointerData.emplace_back(id, std::move(made));
  return true;
}

void ExtendedPointerModule::RemovePointerData(const PointerEventData* data) {
  std::erase_if(m_PointerData, [data](const auto& entry) { return entry.second.get() == data; });
}

ExtendedPointerModule::PointerEventData* ExtendedPointerModule::GetLastPointerEventData(int id) {
  PointerEventData* data = nullptr;
  GetPointerData(id, data, false);
  return data;
}

bool ExtendedPointerModule::IsPointerOverObject(int pointerId) {
  PointerEventData* last = GetLastPointerEventData(pointerId);
  return last && last->PointerEnter();
}

ExtendedPointerModule::PointerEventData* ExtendedPointerModule::GetTouchPointerEventData(const engine::Touch& input,
                                                                                        bool& pressed,
                                                                                        bool& released) {
  PointerEventData* data = nullptr;
  bool created = GetPointerData(input.fingerId, data, true);
  data->Reset();
  // A finger with no record counts as pressed whatever its phase, for example when the module
  // takes over with a finger already down.
  pressed = created || input.phase == engine::TouchPhase::Began;
  released = input.phase == engine::TouchPhase::Canceled || input.phase == engine::TouchPhase::Ended;
  if (created) data->SetPosition(input.position);
  // The delta needs the old position, so it is computed before that is replaced: (100, 50) to
  // (104, 53) gives (4, 3).
  data->SetDelta(pressed ? Vector2::zero : input.position - data->Position());
  data->SetPosition(input.position);
  data->SetButton(InputButton::Left);
  if (engine::EventSystem* es = GetEventSystem()) es->RaycastAll(*data, m_RaycastResultCache);
  data->SetPointerCurrentRaycast(FindFirstRaycast(m_RaycastResultCache));
  m_RaycastResultCache.clear();
  return data;
}

// Press, drag and click state is not copied: each button keeps its own while sharing the pointer's
// place and hover.
void ExtendedPointerModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
  to.SetPosition(from.Position());
  to.SetDelta(from.Delta());
  to.SetScrollDelta(from.ScrollDelta());
  to.SetPointerCurrentRaycast(from.PointerCurrentRaycast());
  to.SetPointerEnter(from.PointerEnter());
}

FramePressState ExtendedPointerModule::StateForMouseButton(int buttonId) {
  bool pressed = engine::Input::GetMouseButtonDown(buttonId);
  bool released = engine::Input::GetMouseButtonUp(buttonId);
  // Both edges can fall in one frame; without a state of its own, a quick click would lose its
  // press or its release.
  if (pressed && released) return FramePressState::PressedAndReleased;
  if (pressed) return FramePressState::Pressed;
  if (released) return FramePressState::Released;
  return FramePressState::NotChanged;
}

ExtendedPointerModule::MouseState& ExtendedPointerModule::GetMousePointerEventData() { return GetMousePointerEventData(0); }

ExtendedPointerModule::MouseState& ExtendedPointerModule::GetMousePointerEventData(int) {
  PointerEventData* left = nullptr;
  bool created = GetPointerData(kMouseLeftId, left, true);
  left->Reset();
  Vector2 mouse(engine::Input::MousePosition());
  // A new record takes the mouse position first, so its first delta is zero instead of a jump from
  // its initial position.
  if (created) left->SetPosition(mouse);
  if (engine::Input::CursorLocked()) {
    // A locked cursor is parked outside the screen at (-1, -1) with no movement.
    left->SetPosition(Vector2(-1, -1));
    left->SetDelta(Vector2::zero);
  } else {
    left->SetDelta(mouse - left->Position());
    left->SetPosition(mouse);
  }
  left->SetScrollDelta(engine::Input::MouseScrollDelta());
  left->SetButton(InputButton::Left);
  if (engine::EventSystem* es = GetEventSystem()) es->RaycastAll(*left, m_RaycastResultCache);
  left->SetPointerCurrentRaycast(FindFirstRaycast(m_RaycastResultCache));
  m_RaycastResultCache.clear();

  PointerEventData* right = nullptr;
  GetPointerData(kMouseRightId, right, true);
  right->Reset();
  // Right and middle reuse the left record's hit, so one raycast per call serves all three
  // buttons.
  CopyFromTo(*left, *right);
  right->SetButton(InputButton::Right);

  PointerEventData* middle = nullptr;
  GetPointerData(kMouseMiddleId, middle, true);
  middle->Reset();
  CopyFromTo(*left, *middle);
  middle->SetButton(InputButton::Middle);

  m_MouseState.SetButtonState(InputButton::Left, StateForMouseButton(0), left);
  m_MouseState.SetButtonState(InputButton::Right, StateForMouseButton(1), right);
  m_MouseState.SetButtonState(InputButton::Middle, StateForMouseButton(2), middle);
  return m_MouseState;
}

bool ExtendedPointerModule::ShouldStartDrag(const Vector2& pressPos, const Vector2& currentPos, float threshold,
                                            bool useDragThreshold) {
  if (!useDragThreshold) return true;
  // Squares are compared, so no root is needed: with a threshold of 10, a move of (6, 8) gives 100
  // >= 100 and starts the drag.
  return (pressPos - currentPos).SqrMagnitude() >= threshold * threshold;
}

void ExtendedPointerModule::ProcessMove(PointerEventData& pointerEvent) {
  HandlePointerExitAndEnter(pointerEvent, pointerEvent.PointerCurrentRaycast().gameObject.Get());
}

void ExtendedPointerModule::ProcessDrag(PointerEventData& pointerEvent) {
  if (!pointerEvent.IsPointerMoving() || !pointerEvent.PointerDrag()) return;
  engine::EventSystem* es = GetEventSystem();
  float pixelThreshold = es ? static_cast<float>(es->PixelDragThreshold()) : 0;
  if (!pointerEvent.Dragging() && ShouldStartDrag(pointerEvent.PressPosition(), pointerEvent.Position(), pixelThreshold,
                                                  pointerEvent.UseDragThreshold())) {
    ExecuteEvents::Execute<engine::IBeginDragHandler>(pointerEvent.PointerDrag(), pointerEvent,
                                                      ExecuteEvents::beginDragHandler);
    pointerEvent.SetDragging(true);
  }
  // The begin handler may have cleared the drag object, so it is checked again before use.
  if (!pointerEvent.Dragging() || !pointerEvent.PointerDrag()) return;
  SceneObject* press = pointerEvent.PointerPress();
  if (press && press != pointerEvent.PointerDrag()) {
    if (ExecuteEvents::CanHandleEvent<engine::IDragHandler>(press)) {
      // The up event goes out while the press is still recorded; once that is cleared, the later
      // release no longer reaches this object.
      ExecuteEvents::Execute<engine::IPointerUpHandler>(press, pointerEvent, ExecuteEvents::pointerUpHandler);
      pointerEvent.SetEligibleForClick(false);
      pointerEvent.SetPointerPress(nullptr);
      pointerEvent.SetRawPointerPress(nullptr);
    } else if (pointerEvent.Delta().Magnitude() > dragThreshold) {
      // A button inside a scrolling list stays pressed; only a fast move cancels its click.
      pointerEvent.SetClickCount(0);
      // Delta is the movement since the last update, not since the press, so a long drag in small
      // steps keeps the click.
      pointerEvent.SetEligibleForClick(false);
    }
  }
  ExecuteEvents::Execute<engine::IDragHandler>(pointerEvent.PointerDrag(), pointerEvent, ExecuteEvents::dragHandler);
}

void ExtendedPointerModule::ClearSelection() {
  engine::BaseEventData& base = GetBaseEventData();
  // Exits go out before the records are freed. Clearing also ends the pointers kept in
  // m_MouseState, which the next GetMousePointerEventData sets again.
  for (auto& [id, data] : m_PointerData) HandlePointerExitAndEnter(*data, nullptr);
  m_PointerData.clear();
  if (engine::EventSystem* es = GetEventSystem()) es->SetSelectedGameObject(nullptr, &base);
}

void ExtendedPointerModule::DeselectIfSelectionChanged(SceneObject* currentOverGo, engine::BaseEventData& pointerEvent) {
  SceneObject* selectHandler = ExecuteEvents::GetEventHandler<engine::ISelectHandler>(currentOverGo);
  engine::EventSystem* es = GetEventSystem();
  // Pressing empty space gives a null handler and so clears an existing selection, while a press
  // that resolves to the selected object keeps it. No new selection is made here.
  if (es && selectHandler != es->CurrentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &pointerEvent);
}

std::string ExtendedPointerModule::ToString() const {
  std::string out = "<b>Pointer Input Module of type: </b>" + Type().fullName + "\n";
  for (const auto& [id, data] : m_PointerData) {
    if (!data) continue;
    out += "<b>Pointer:</b> " + std::to_string(id) + "\n";
    out += data->ToString() + "\n";
  }
  return out;
}

}  // namespace BaseSystem::CustomEvents
