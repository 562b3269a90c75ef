#pragma once
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/PointerEventData.h"

namespace BaseSystem::CustomEvents {

// The pointer half of the application's input module: one event record per pointer (touch
// fingers, the three mouse buttons), and the move and drag steps.
class ExtendedPointerModule : public engine::BaseInputModule {
 public:
  using PointerEventData = engine::PointerEventData;

  static constexpr float DEFAULT_DRAG_THRESHOLD = 3.0F;
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;
  static constexpr int kFakeTouchesId = -4;

  class MouseButtonEventData {
   public:
    PointerEventData::FramePressState buttonState = PointerEventData::FramePressState::NotChanged;
    PointerEventData* buttonData = nullptr;

    bool PressedThisFrame() const {
      return buttonState == PointerEventData::FramePressState::Pressed ||
             buttonState == PointerEventData::FramePressState::PressedAndReleased;
    }
    bool ReleasedThisFrame() const {
      return buttonState == PointerEventData::FramePressState::Released ||
             buttonState == PointerEventData::FramePressState::PressedAndReleased;
    }
  };

  class ButtonState {
   public:
    PointerEventData::InputButton m_Button = PointerEventData::InputButton::Left;
    MouseButtonEventData m_EventData;

    PointerEventData::InputButton button() const { return m_Button; }
    MouseButtonEventData& eventData() { return m_EventData; }
  };

  class MouseState {
   public:
    bool AnyPressesThisFrame() const;
    bool AnyReleasesThisFrame() const;
    // The tracked state of the button; a new one is appended when there is none.
    ButtonState& GetButtonState(PointerEventData::InputButton button);
    void SetButtonState(PointerEventData::InputButton button, PointerEventData::FramePressState stateForMouseButton,
                        PointerEventData* data);

    std::deque<ButtonState> m_TrackedButtons;  // a deque: references stay valid as it grows
  };

  // Movement per frame above which a pressed object that is not the drag target loses its click.
  float dragThreshold = DEFAULT_DRAG_THRESHOLD;

  // True when the pointer has a record whose enter object is set.
  bool IsPointerOverObject(int pointerId) override;
  // The stored record of a pointer, or null.
  PointerEventData* GetLastPointerEventData(int id);
  std::string ToString() const;

  static void DescribeFields(auto& f) { f.Field("dragThreshold", &ExtendedPointerModule::dragThreshold); }

 protected:
  ExtendedPointerModule() = default;

  // The record of a pointer; with `create`, made when missing (true is returned then).
  bool GetPointerData(int id, PointerEventData*& data, bool create);
  void RemovePointerData(const PointerEventData* data);
  PointerEventData* GetTouchPointerEventData(const engine::Touch& input, bool& pressed, bool& released);
  static void CopyFromTo(const PointerEventData& from, PointerEventData& to);
  static PointerEventData::FramePressState StateForMouseButton(int buttonId);
  static bool ShouldStartDrag(const engine::Vector2& pressPos, const engine::Vector2& currentPos, float threshold,
                              bool useDragThreshold);
  void ClearSelection();
  void DeselectIfSelectionChanged(engine::SceneObject* currentOverGo, engine::BaseEventData& pointerEvent);

  virtual MouseState& GetMousePointerEventData();
  virtual MouseState& GetMousePointerEventData(int id);
  virtual void ProcessMove(PointerEventData& pointerEvent);
  virtual void ProcessDrag(PointerEventData& pointerEvent);

  // In the order the pointers were first seen.
  std::vector<std::pair<int, std::unique_ptr<PointerEventData>>> m_PointerData;
  MouseState m_MouseState;
};

}  // namespace BaseSystem::CustomEvents
