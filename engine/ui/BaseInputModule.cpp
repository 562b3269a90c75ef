/*
 * Shared groundwork for input modules: choosing a raycast hit, reading a move direction, tracking
 * what the pointer is over and reusing event records. Enabling or disabling a module has the event
 * system on the same object refresh its modules. Pointer tracking rests on two pieces of state in
 * the pointer's record, the entered object and the hovered list, which are updated together.
 */
#include "engine/ui/BaseInputModule.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

EventSystem* BaseInputModule::GetEventSystem() const { return GetComponent<EventSystem>(); }

bool BaseInputModule::ShouldActivateModule() { return Enabled() && GetSceneObject()->ActiveInHierarchy(); }

void BaseInputModule::OnEnable() {
  if (EventSystem* es = GetEventSystem()) es->UpdateModules();
}

void BaseInputModule::OnDisable() {
  if (EventSystem* es = GetEventSystem()) es->UpdateModules();
}

// Takes the first candidate that still has an object, so the caller's order decides; without one
// the result is default-made.
RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
  for (const RaycastResult& r : candidates)
    if (r.gameObject) return r;
  return RaycastResult();
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
  if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
  // A tie goes to the vertical axis: (0.7, 0.7) reads as Up.
  if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

SceneObject* BaseInputModule::FindCommonRoot(SceneObject* a, SceneObject* b) {
  if (!::engine::IsAlive(a) || !::engine::IsAlive(b)) return nullptr;
  for (SceneObject* x = a; x; x = x->Parent())
    for (SceneObject* y = b; y; y = y->Parent())
      if (x == y) return x;
  return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget) {
  if (!::engine::IsAlive(newEnterTarget)) newEnterTarget = nullptr;
  auto& hovered = data.Hovered();
  if (!newEnterTarget || !data.PointerEnter()) {
    // Walks a copy, because a handler receives the record and could change its hovered list during
    // the loop.
    auto leaving = hovered;
    for (auto& h : leaving) ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), data, ExecuteEvents::pointerExitHandler);
    hovered.clear();
    if (!newEnterTarget) {
      data.SetPointerEnter(nullptr);
      return;
    }
  }
  if (data.PointerEnter() == newEnterTarget) return;

  // Moving between two children of one panel sends exit to the first child and enter to the
  // second; the panel and its ancestors hear nothing. With no previous target the root is null, so
  // enter goes all the way up.
  SceneObject* commonRoot = FindCommonRoot(data.PointerEnter(), newEnterTarget);
  if (SceneObject* entered = data.PointerEnter()) {
    for (SceneObject* t = entered; t; t = t->Parent()) {
      if (commonRoot && t == commonRoot) break;
      ExecuteEvents::Execute<IPointerExitHandler>(t, data, ExecuteEvents::pointerExitHandler);
      std::erase_if(hovered, [t](const Ref<SceneObject>& h) { return h.Get() == t || !h; });
    }
  }
  data.SetPointerEnter(newEnterTarget);
  for (SceneObject* t = newEnterTarget; t && t != commonRoot; t = t->Parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(t, data, ExecuteEvents::pointerEnterHandler);
    hovered.emplace_back(t);
  }
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float deadZone) {
  // One record is made on first use and overwritten by each later call, so a returned reference
  // holds its values only until the next.
  if (!axisEventData_) axisEventData_ = std::make_unique<AxisEventData>(GetEventSystem());
  axisEventData_->Reset();
  axisEventData_->moveVector = Vector2(x, y);
  axisEventData_->moveDir = DetermineMoveDirection(x, y, deadZone);
  return *axisEventData_;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
  if (!baseEventData_) baseEventData_ = std::make_unique<BaseEventData>(GetEventSystem());
  baseEventData_->Reset();
  return *baseEventData_;
}

}  // namespace engine
