#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class BaseInputModule;
class PointerEventData;

// The UI event system: owns the selection and, every frame, keeps one input module current and
// calls it. The first enabled event system is the current one.
//
// Each frame the active modules are ticked (UpdateModule); the first supported module that
// asks to be activated becomes current, else the first supported one when none is current; a
// frame that changed the module does not process it. The current module stays current while
// its component is disabled and is still called, so that it can refuse to work itself.
class EventSystem : public UIBehaviour {
 public:
  static EventSystem* Current();

  bool SendNavigationEvents() const { return sendNavigationEvents_; }
  void SetSendNavigationEvents(bool v) { sendNavigationEvents_ = v; }
  // Pixels a pointer must move from its press position before a drag begins.
  int PixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int v) { pixelDragThreshold_ = v; }

  BaseInputModule* CurrentInputModule() const { return currentInputModule_.Get(); }
  SceneObject* FirstSelectedGameObject() const { return firstSelected_.Get(); }
  void SetFirstSelectedGameObject(SceneObject* o) { firstSelected_ = o; }
  SceneObject* CurrentSelectedGameObject() const { return currentSelected_.Get(); }
  bool AlreadySelecting() const { return selectionGuard_; }
  // Sends deselect to the old selection and select to the new one; refused while a selection
  // change is under way.
  void SetSelectedGameObject(SceneObject* selected, BaseEventData* pointer = nullptr);

  // Every UI object under the pointer's position, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  bool IsPointerOverObject(int pointerId = -1);
  // Re-reads the active input modules on this object.
  void UpdateModules();

  std::string ToString() const;

  static void DescribeFields(auto& f) {
    f.Field("firstSelected", &EventSystem::firstSelected_);
    f.Field("sendNavigationEvents", &EventSystem::sendNavigationEvents_);
    f.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void TickModules();
  void ChangeEventModule(BaseInputModule* module);

  std::vector<Ref<BaseInputModule>> systemInputModules_;
  Ref<BaseInputModule> currentInputModule_;
  Ref<SceneObject> firstSelected_;
  Ref<SceneObject> currentSelected_;
  bool sendNavigationEvents_ = true;
  int pixelDragThreshold_ = 10;
  bool selectionGuard_ = false;
  std::unique_ptr<BaseEventData> dummyData_;
};

}  // namespace engine
