/*
 * Turns releases of the Escape key into calls of one callback, with a pause after each. Update
 * decides whether a release counts, raises inputReception and calls the callback; the stream built
 * in Start sees the flag rise and lowers it after timeSnap seconds. So input is blocked while the
 * flag is true. The services are looked up at each use, and any of them may be absent.
 */
#include "app/EscapeButtonObserver.h"

#include "app/IHelpDialogManager.h"
#include "app/ILobbyServices.h"
#include "app/ISignedInPlayer.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ITutorialFilter.h"
#include "app/IWindowStack.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "platform/reactive/Observable.h"

namespace app {
namespace {

constexpr const char* kCancelSound = "SE_SYS_CANCEL2";

void PlayCancelSound() {
  if (ISystemSoundPlayer* sound = ServiceSlot<ISystemSoundPlayer>::Get()) sound->PlaySystemSE(kCancelSound);
}

}  // namespace

void EscapeButtonObserver::SetCallback(std::function<void()> callback) {
  EscapeButtonObserver* observer = Instance();
  observer->_onEscape = std::move(callback);
  // Counts up even for an empty or repeated callback, since two std::function objects cannot be
  // compared with each other.
  ++observer->_callbackVersion;
}

std::function<void()> EscapeButtonObserver::Callback() { return IsExist() ? Instance()->_onEscape : nullptr; }

uint64_t EscapeButtonObserver::CallbackVersion() { return IsExist() ? Instance()->_callbackVersion : 0; }

void EscapeButtonObserver::Start() {
  // Each arming is cleared again after the delay chosen for that press.
  platform::reactive::ObserveEveryValueChanged(this, [this] { return inputReception; })
      .Where([](bool armed) { return armed; })
      .Delay([this] { return timeSnap; })
      .Subscribe([this](bool) { inputReception = false; })
      .AddTo(this);
}

void EscapeButtonObserver::Update() {
  if (!engine::Input::GetKeyUp(engine::KeyCode::Escape) || !_onEscape || inputReception) return;
  if (ILobbyServices* lobby = ServiceSlot<ILobbyServices>::Get(); lobby && lobby->IsLoadingShown()) return;

  IHelpDialogManager* help = ServiceSlot<IHelpDialogManager>::Get();
  IWindowStack* windows = ServiceSlot<IWindowStack>::Get();
  ITutorialFilter* filter = ServiceSlot<ITutorialFilter>::Get();
  ISignedInPlayer* player = ServiceSlot<ISignedInPlayer>::Get();
  // The first matching branch wins, so with both a help dialog and a window open only the dialog
  // is handled here. The callback below runs in every case.
  if (help && help->IsDialogOpened() && help->tips()) {
    help->CloseCurrentDialog();
    timeSnap = TIME_SNAP_WINDOW;
    PlayCancelSound();
  } else if (windows && windows->IsWindowExist()) {
    // The window itself is the callback's to close.
    timeSnap = TIME_SNAP_WINDOW;
    PlayCancelSound();
  } else if (filter && player && player->isTutorialDone()) {
    filter->Close();
  } else {
    timeSnap = TIME_SNAP;
  }
  // Raised before the call, so the observer is already blocked during whatever the callback does.
  inputReception = true;
  // The copy keeps the running function alive if it calls SetCallback, which replaces `_onEscape`.
  auto callback = _onEscape;
  callback();
}

ENGINE_REGISTER_TYPE(EscapeButtonObserver);

}  // namespace app
