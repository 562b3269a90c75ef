#pragma once
#include <string>

#include "app/IInputModule.h"
#include "engine/math/Vector2.h"
#include "ui/input/ExtendedPointerModule.h"

namespace BaseSystem::CustomEvents {

// The application's only pointer input module. Touches (or, in a frame without touches, the
// mouse) become the event system's pointer events, plus three of its own: a long press after
// `longPressTime`, repeats (one at the press, then after `repeatWait` and every
// `repeatInterval`), and a flick for a drag released within `flickTime` of its press. Times are
// unscaled seconds. One hold state serves every pointer.
//
// Nothing at all is processed while the component is disabled (input blocking).
class ExtendedInputModule : public ExtendedPointerModule, public app::IInputModule {
 public:
  float longPressTime = 0.5F;
  float flickTime = 0.2F;
  float repeatWait = 1.0F;
  float repeatInterval = 0.2F;

  static ExtendedInputModule* instance();
  static bool isExist();

  void SetInputEnabled(bool enabled) override { SetEnabled(enabled); }
  engine::Behaviour* RoutineHost() override { return this; }

  const std::string& horizontalAxis() const { return m_HorizontalAxis; }
  void SetHorizontalAxis(std::string v) { m_HorizontalAxis = std::move(v); }
  const std::string& verticalAxis() const { return m_VerticalAxis; }
  void SetVerticalAxis(std::string v) { m_VerticalAxis = std::move(v); }
  const std::string& submitButton() const { return m_SubmitButton; }
  void SetSubmitButton(std::string v) { m_SubmitButton = std::move(v); }
  const std::string& cancelButton() const { return m_CancelButton; }
  void SetCancelButton(std::string v) { m_CancelButton = std::move(v); }
  float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
  void SetInputActionsPerSecond(float v) { m_InputActionsPerSecond = v; }
  float repeatDelay() const { return m_RepeatDelay; }
  void SetRepeatDelay(float v) { m_RepeatDelay = v; }
  bool forceModuleActive() const { return m_ForceModuleActive; }
  void SetForceModuleActive(bool v) { m_ForceModuleActive = v; }
  bool allowActivationOnMobileDevice() const { return m_ForceModuleActive; }
  void SetAllowActivationOnMobileDevice(bool v) { m_ForceModuleActive = v; }

  void Process() override;
  bool ShouldActivateModule() override;
  void DeactivateModule() override;
  void ActivateModule() override;
  void UpdateModule() override;
  bool IsModuleSupported() override;

  // The hold step of a press: long press and repeats while the pointer stays on the object
  // hit at the press.
  void RepeatAndLongEx(PointerEventData& data, float time);

  static void DescribeFields(auto& f) {
    ExtendedPointerModule::DescribeFields(f);
    f.Field("longPressTime", &ExtendedInputModule::longPressTime);
    f.Field("flickTime", &ExtendedInputModule::flickTime);
    f.Field("repeatWait", &ExtendedInputModule::repeatWait);
    f.Field("repeatInterval", &ExtendedInputModule::repeatInterval);
    f.Field("m_HorizontalAxis", &ExtendedInputModule::m_HorizontalAxis);
    f.Field("m_VerticalAxis", &ExtendedInputModule::m_VerticalAxis);
    f.Field("m_SubmitButton", &ExtendedInputModule::m_SubmitButton);
    f.Field("m_CancelButton", &ExtendedInputModule::m_CancelButton);
    f.Field("m_InputActionsPerSecond", &ExtendedInputModule::m_InputActionsPerSecond);
    f.Field("m_RepeatDelay", &ExtendedInputModule::m_RepeatDelay);
    f.Field("m_ForceModuleActive", &ExtendedInputModule::m_ForceModuleActive);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool ProcessTouchEvents();
  void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
  void ProcessMouseEvent(int id = 0);
  void ProcessMousePress(MouseButtonEventData& data);
  // The press and release sequences shared by touches and mouse buttons.
  void PressStep(PointerEventData& pointerEvent, bool pressed, bool released, bool mouse);
  void TrackFlickHandler(engine::SceneObject* hit);
  bool SendUpdateEventToSelectedObject();
  bool SendMoveEventToSelectedObject();
  bool SendSubmitEventToSelectedObject();
  engine::Vector2 GetRawMoveVector();

  // Navigation state.
  float m_PrevActionTime = 0;
  engine::Vector2 m_LastMoveVector;
  int m_ConsecutiveMoveCount = 0;
  engine::Vector2 m_LastMousePosition;
  engine::Vector2 m_MousePosition;

  engine::Ref<engine::SceneObject> _flickHandlerObject;
  engine::Ref<engine::SceneObject> _lastOverObject;

  // Hold state, shared by every pointer.
  engine::Ref<engine::SceneObject> _target;
  float _pressedTime = 0;
  float _repeatedTime = 0;
  bool _pressed = false;
  bool _longPressed = false;
  bool _repeating = false;

  std::string m_HorizontalAxis = "Horizontal";
  std::string m_VerticalAxis = "Vertical";
  std::string m_SubmitButton = "Submit";
  std::string m_CancelButton = "Cancel";
  float m_InputActionsPerSecond = 10;
  float m_RepeatDelay = 0.5F;
  bool m_ForceModuleActive = false;
};

}  // namespace BaseSystem::CustomEvents
