/*
 * Opens the main information dialog and keeps the hub's step waiting until that dialog reports
 * back. One flag, shared by all instances, makes later calls to Show end at once. The service slot
 * is taken on Awake only if it is free, and cleared on destruction only if this object still holds
 * it.
 */
#include "outgame/basecamp/InformationDisplayManager.h"

#include "app/ServiceSlot.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "outgame/lobby/MainInfoDialog.h"
#include "engine/SceneObject.h"

namespace OutGame {

namespace {

// Being a local static, the hook is registered once, on first use, and puts the flag back to false
// when the engine runs it.
bool& Boot() {
  static bool boot = false;
  static engine::ResetHookRegistration reset([] { boot = false; });
  return boot;
}

}  // namespace

bool InformationDisplayManager::isBoot() { return Boot(); }
void InformationDisplayManager::SetIsBoot(bool value) { Boot() = value; }

// A step installed already (a live hub, a test) stays.
void InformationDisplayManager::Awake() {
  if (!app::ServiceSlot<IInformationDisplay>::Get()) app::ServiceSlot<IInformationDisplay>::Set(this, this);
}

void InformationDisplayManager::OnDestroy() {
  if (app::ServiceSlot<IInformationDisplay>::Get() == this) app::ServiceSlot<IInformationDisplay>::Clear();
}

engine::Routine InformationDisplayManager::Show(engine::Transform* parent) {
  return ShowRoutine(engine::Ref<InformationDisplayManager>(this), engine::Ref<engine::Transform>(parent));
}

engine::Routine InformationDisplayManager::ShowRoutine(engine::Ref<InformationDisplayManager> self,
                                                       engine::Ref<engine::Transform> parent) {
  if (Boot()) co_return;
  self->_isEnd = false;
  self->ShowMainInfoDialog(parent.Get());
  while (self && !self->_isEnd) co_await engine::WaitForNextFrame{};
}

void InformationDisplayManager::ShowMainInfoDialog(engine::Transform* parent) {
  engine::Ref<InformationDisplayManager> self(this);
  MainInfoDialog* dialog = MainInfoDialog::Create(parent, [self] {
    if (self) self->_isEnd = true;
    // Set even if the manager is gone by then, since the flag belongs to the process and not to
    // the object.
    Boot() = true;
  });
  // No dialog to wait for: the step ends, and the next visit tries again.
  if (!dialog) _isEnd = true;
}

ENGINE_REGISTER_TYPE(InformationDisplayManager);

}  // namespace OutGame
