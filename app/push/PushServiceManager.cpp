/*
 * Starts the push service from the configured settings and then forwards tags and events to it.
 * Instance creates the manager on demand, Awake registers it in the shared slot, and StartAsync
 * does the start and sets initialized and success. Initialize waits on the first flag; SetTag and
 * TrackEvent need both and drop what comes earlier rather than queueing it.
 */
#include "app/push/PushServiceManager.h"

#include "app/ApplicationEnvironment.h"
#include "app/ISignedInUser.h"
#include "app/ServiceSlot.h"
#include "app/push/PushServiceUtility.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "platform/devices/DeviceServices.h"

namespace app {
namespace {

engine::Ref<PushServiceManager>& Slot() {
  static engine::Ref<PushServiceManager> slot;
  static engine::ResetHookRegistration reset([] { slot.Reset(); });
  return slot;
}

}  // namespace

PushServiceManager* PushServiceManager::Instance() {
  if (auto* registered = Slot().Get()) return registered;
  engine::SceneObject* object = engine::SceneObject::Create(kTypeName);
  object->AddComponent<PushServiceManager>();
  engine::DontDestroyOnLoad(object);
  // Read back from the slot, which Awake fills, so this relies on Awake having run within
  // AddComponent.
  return Slot().Get();
}

void PushServiceManager::Awake() {
  if (!Slot()) Slot() = this;
}

void PushServiceManager::OnDestroy() {
  if (Slot().Get() == this) Slot().Reset();
}

engine::Routine PushServiceManager::StartAsync() {
  settings = PushServiceSettings::Load();
  if (!settings) {
    // Missing settings still count as initialized; otherwise routines waiting in Initialize would
    // not end while this manager lives.
    initialized = true;
    success = false;
    co_return;
  }
  const ApplicationEnvironment* env = ApplicationEnvironment::Instance();
  const bool production = env && env->UseProductionCertification;
  // Without an environment object the development ids are used.
  const AppEnvironment which = production ? AppEnvironment::ReleaseJP : AppEnvironment::DevelopmentJP;
  auto& service = platform::devices::DeviceServices::Push();
  service.Start({settings->GetApplicationId(which), settings->CreadentialId(), production ? 2 : 1, true});
  (void)service.RequestDeviceToken(settings->GetSenderId(which));
  // Sent straight to the service: this class's TrackEvent would drop it, as initialized is still
  // false.
  service.TrackEvent(PushServiceUtility::EVENT_LAUNCH, std::nullopt);
  // Both flags must be set before SetUserId below, which comes back through Instance and SetTag
  // and would otherwise be ignored.
  initialized = true;
  success = true;
  if (const auto* user = ServiceSlot<ISignedInUser>::Get()) {
    if (auto userId = user->signedInUserId()) PushServiceUtility::SetUserId(*userId);
  }
  co_await engine::WaitForNextFrame{};
}

engine::Routine PushServiceManager::Initialize() {
  // The waiting routine belongs to the caller; a manager destroyed meanwhile ends the wait.
  engine::Ref<PushServiceManager> self = this;
  while (self && !self->initialized) co_await engine::WaitForNextFrame{};
}

void PushServiceManager::SetTag(const std::string& name, const std::string& value) {
  if (!IsInitializedAndSuccess() || name.empty() || value.empty()) return;
  platform::devices::DeviceServices::Push().SetTag(name, value);
}

void PushServiceManager::TrackEvent(const std::string& name, const std::string& value) {
  if (!IsInitializedAndSuccess() || name.empty()) return;
  platform::devices::DeviceServices::Push().TrackEvent(name, value.empty() ? std::nullopt : std::optional(value));
}

ENGINE_REGISTER_TYPE(PushServiceManager);

}  // namespace app
