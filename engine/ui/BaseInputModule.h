#pragma once
#include <memory>
#include <vector>

#include "engine/ui/AxisEventData.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class EventSystem;

// Base of the input modules, which turn raw input into UI events. A module sits on the event
// system's object; the event system keeps one of them current and calls its Process every
// frame — also while the module's component is disabled, so a module checks that itself.
class BaseInputModule : public UIBehaviour {
 public:
  virtual void Process() = 0;
  virtual bool IsModuleSupported() { return true; }
  // Enabled and on an active object.
  virtual bool ShouldActivateModule();
  virtual void DeactivateModule() {}
  virtual void ActivateModule() {}
  virtual void UpdateModule() {}
  virtual bool IsPointerOverObject(int /*pointerId*/) { return false; }

  EventSystem* GetEventSystem() const;

 protected:
  BaseInputModule() = default;
  void OnEnable() override;
  void OnDisable() override;

  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
  static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6F);
  // The nearest object that is both `a` or above it and `b` or above it.
  static SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b);
  // Sends exit to the objects the pointer left and enter to those it entered, up to their
  // common root, and keeps the hovered list.
  void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget);
  AxisEventData& GetAxisEventData(float x, float y, float deadZone);
  BaseEventData& GetBaseEventData();

  std::vector<RaycastResult> m_RaycastResultCache;

 private:
  std::unique_ptr<AxisEventData> axisEventData_;
  std::unique_ptr<BaseEventData> baseEventData_;
};

}  // namespace engine
