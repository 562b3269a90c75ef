/*
 * Tracks the enabled event systems in a shared list and lets the front one run the UI input each
 * frame. Update ticks the modules, chooses the current one and, if the choice did not change, has
 * it process input. Selection changes take a separate path, which sends the deselect and select
 * events through ExecuteEvents under a guard against nesting.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <sstream>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
namespace {

std::vector<Ref<EventSystem>>& Systems() {
  static std::vector<Ref<EventSystem>> list;
  static ResetHookRegistration reset([] { list.clear(); });
  return list;
}

}  // namespace

EventSystem* EventSystem::Current() {
  auto& list = Systems();
  // References to destroyed systems are dropped first, so that the front entry is a live one.
  std::erase_if(list, [](const Ref<EventSystem>& e) { return !e; });
  return list.empty() ? nullptr : list.front().Get();
}

void EventSystem::SetSelectedGameObject(SceneObject* selected, BaseEventData* pointer) {
  // Reached when a select or deselect handler tries to change the selection itself; the outer
  // change carries on.
  if (selectionGuard_) {
    Debug::LogError("Attempting to select " + (selected ? selected->Name() : std::string("null")) +
                    " while already selecting an object.");
    return;
  }
  // A destroyed object counts as null, so passing one clears the selection.
  if (!::engine::IsAlive(selected)) selected = nullptr;
  if (selected == currentSelected_.Get()) return;
  selectionGuard_ = true;
  if (!pointer) {
    // The placeholder data is created on first need and then reused, so it is reset before each
    // use to drop what earlier handlers left in it.
    if (!dummyData_) dummyData_ = std::make_unique<BaseEventData>(this);
    dummyData_->Reset();
    pointer = dummyData_.get();
  }
  // The order matters to handlers: during deselect the old object is still the current selection,
  // during select the new one is.
  ExecuteEvents::Execute<IDeselectHandler>(currentSelected_.Get(), *pointer, ExecuteEvents::deselectHandler);
  currentSelected_ = selected;
  ExecuteEvents::Execute<ISelectHandler>(currentSelected_.Get(), *pointer, ExecuteEvents::selectHandler);
  selectionGuard_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  GraphicRaycaster::RaycastAll(eventData.Position(), results);
}

bool EventSystem::IsPointerOverObject(int pointerId) {
  BaseInputModule* module = currentInputModule_.Get();
  return module && module->IsPointerOverObject(pointerId);
}

void EventSystem::UpdateModules() {
  // The order in which the components are listed becomes the order of preference in Update.
  systemInputModules_.clear();
  for (BaseInputModule* m : GetSceneObject()->GetComponents<BaseInputModule>())
    if (m->IsActive()) systemInputModules_.emplace_back(m);
}

void EventSystem::OnEnable() {
  // Added at the back, so a system that is disabled and enabled again queues behind the others
  // that stayed enabled.
  Systems().emplace_back(this);
  UpdateModules();
}

void EventSystem::OnDisable() {
  if (BaseInputModule* m = currentInputModule_.Get()) {
    m->DeactivateModule();
    currentInputModule_.Reset();
  }
  std::erase_if(Systems(), [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
}

void EventSystem::TickModules() {
  // Iterates over a copy, because a module's update may lead to UpdateModules, which clears the
  // member list.
  auto modules = systemInputModules_;
  for (auto& m : modules)
    if (m) m->UpdateModule();
}

void EventSystem::ChangeEventModule(BaseInputModule* module) {
  if (currentInputModule_.Get() == module) return;
  // The old module is shut down before the new one starts, and the stored reference changes last,
  // so both calls still see the old module as current.
  if (BaseInputModule* old = currentInputModule_.Get()) old->DeactivateModule();
  if (module) module->ActivateModule();
  currentInputModule_ = module;
}

void EventSystem::Update() {
  if (Current() != this) return;
  TickModules();
  bool changedModule = false;
  auto modules = systemInputModules_;
  for (auto& ref : modules) {
    BaseInputModule* m = ref.Get();
    if (m && m->IsModuleSupported() && m->ShouldActivateModule()) {
      if (currentInputModule_.Get() != m) {
        ChangeEventModule(m);
        changedModule = true;
      }
      // Stops at the first module that asks, even if it is already current. With modules A and B
      // both asking, A wins every frame and B is not considered.
      break;
    }
  }
  // Nothing asked and nothing is current: take the first supported module, whether it wants to be
  // active or not.
  if (!currentInputModule_) {
    for (auto& ref : modules) {
      BaseInputModule* m = ref.Get();
      if (m && m->IsModuleSupported()) {
        ChangeEventModule(m);
        changedModule = true;
        break;
      }
    }
  }
  if (!changedModule)
    if (BaseInputModule* m = currentInputModule_.Get()) m->Process();
}

std::string EventSystem::ToString() const {
  std::ostringstream out;
  out << "<b>Selected:</b>" << (currentSelected_ ? currentSelected_->Name() : std::string()) << "\n\n\n";
  out << (currentInputModule_ ? currentInputModule_->Name() : std::string("No module"));
  return out.str();
}

ENGINE_REGISTER_TYPE(EventSystem);

}  // namespace engine
