/*
 * Boots the application: a routine first fixes screen, timing and player services, then hands over
 * to the installed steps, or to the installed sequence when there are no steps. A run clears its
 * flags, then goes through version check, bundles, login and resource wait in that order, ending
 * early when one of the first two leaves its shared result flag false. A restart, and the retry
 * after a connection error, repeat the run without the one-time system part. Waiting code follows
 * the run through its ready, login and finished flags, which are set at different points.
 */
#include "flow/StartupInitializer.h"

#include <algorithm>

#include "app/ApplicationEnvironment.h"
#include "app/GameDefine.h"
#include "app/ServiceSlot.h"
#include "app/sound/SoundUtility.h"
#include "app/text/GameTextManager.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterDataLoader.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "net/player/User.h"
#include "platform/devices/DeviceServices.h"
#include "platform/services/CrashReporter.h"
#include "ui/GrowthParameterTables.h"
#include "ui/QoUICommonResources.h"

namespace app {
namespace {

StartupInitializer::Sequence& InstalledSequence() {
  static StartupInitializer::Sequence sequence;
  static engine::ResetHookRegistration reset([] { sequence = nullptr; });
  return sequence;
}

std::shared_ptr<IStartupSteps>& InstalledSteps() {
  static std::shared_ptr<IStartupSteps> steps;
  static engine::ResetHookRegistration reset([] { steps.reset(); });
  return steps;
}

}  // namespace

// Readiness is read from below (GameApp) while this component is the registered one.
void StartupInitializer::OnInitialize() {
  ServiceSlot<IStartupReadiness>::Set(this, this);
  ServiceSlot<ITitleStartup>::Set(this, this);
}

// A slot is cleared only while it still points at this component, so a successor that has already
// registered itself stays in place.
void StartupInitializer::OnFinalize() {
  if (ServiceSlot<IStartupReadiness>::Get() == this) ServiceSlot<IStartupReadiness>::Clear();
  if (ServiceSlot<ITitleStartup>::Get() == this) ServiceSlot<ITitleStartup>::Clear();
}

void StartupInitializer::SetStartupSequence(Sequence sequence) { InstalledSequence() = std::move(sequence); }

void StartupInitializer::SetStartupSteps(std::shared_ptr<IStartupSteps> steps) { InstalledSteps() = std::move(steps); }
std::shared_ptr<IStartupSteps> StartupInitializer::StartupSteps() { return InstalledSteps(); }

int StartupInitializer::DragThreshold(float dpi) {
  // Three pixels per 160 dpi, cut to a whole number and never under 3: 320 dpi gives 6, 400 dpi
  // gives 7, and a screen that reports 0 gives 3.
  return std::max(3, static_cast<int>(dpi * 3.0f / 160.0f));
}

engine::Routine StartupInitializer::InitializeForRestart() {
  // The local copy keeps the steps alive across every wait below, even if others are installed
  // during the run.
  std::shared_ptr<IStartupSteps> steps = InstalledSteps();
  if (!steps) co_return;
  ++_runCount;
  // The flags drop before the first wait, so code that polls them in a later frame cannot take the
  // previous run's results for this one's.
  _runFinished = false;
  _loginFinished = false;
  isReady = false;
  _assetBundleLoaded = false;
  _assetBundleLoadStarted = false;
  GameApp::isErrorOccured = false;
  steps->OpenLoading();
  co_await engine::WaitForNextFrame{};

  steps->LoadSystemSE();
  co_await engine::WaitForNextFrame{};

  advertisingID = std::string();
  // Shared rather than local, since the answer may arrive after this routine has ended early.
  auto advertisingDone = std::make_shared<bool>(false);
  // The request runs alongside the version check and the bundle set-up; the run waits for its
  // answer only just before login. With tracking off the identifier stays an empty string.
  steps->RequestAdvertisingID([advertisingDone](std::string id, bool trackingEnabled) {
    if (trackingEnabled) advertisingID = std::move(id);
    *advertisingDone = true;
  });
  auto ok = std::make_shared<bool>(false);
  co_await steps->InitializeApiCore(ok);
  if (!*ok) {
    // The API framework has shown its own dialog; neither ready nor failed, but the run is
    // over, and marking it so keeps the return to the title from waiting for ever.
    steps->CloseLoading();
    _runFinished = true;
    co_return;
  }

  *ok = false;
  co_await steps->InitializeAssetBundle(ok);
  if (!*ok) {
    steps->CloseLoading();
    GameApp::isErrorOccured = true;
    _runFinished = true;
    engine::Ref<StartupInitializer> self(this);
    // The retry is a whole new run, started from the dialog's callback after this one has ended.
    // The reference is tested because the component may be gone by the time the player answers.
    steps->ShowConnectionError([self] {
      if (self) self->StartRoutine(self->InitializeForRestart());
    });
    co_return;
  }
  while (!*advertisingDone) co_await engine::WaitForNextFrame{};

  // The step returns no result: a failed login, or none for lack of an account, still counts as
  // finished and the run goes on.
  co_await steps->Login();
  _loginFinished = true;

  // Nested like every step, so the status bar comes in the frame after the wait ends.
  co_await WaitResourcesLoaded(steps);

  steps->CreateStatusBar();
  steps->CloseLoading();
  _runFinished = true;
}

engine::Routine StartupInitializer::WaitResourcesLoaded(std::shared_ptr<IStartupSteps> steps) {
  while (!steps->ResourcesLoaded()) co_await engine::WaitForNextFrame{};
  isReady = true;
}

engine::Routine StartupInitializer::LoadAssetBundlesAssets() {
  // A call made while an earlier load is under way returns at once, so the end of this routine
  // does not by itself mean that the assets are loaded; AssetBundleLoaded tells that.
  if (_assetBundleLoaded || _assetBundleLoadStarted) co_return;
  _assetBundleLoadStarted = true;
  engine::Ref<StartupInitializer> self(this);
  auto textDone = std::make_shared<bool>(false);
  if (foundation::ComponentSingleton<GameTextManager>::IsExist())
    GameTextManager::Instance()->LoadTextDataFromAssetBundle(GameTextDef::LanguageCode::ja, [textDone] { *textDone = true; });
  else
    *textDone = true;
  if (QoUI::QoUICommonResources::IsExist()) co_await QoUI::QoUICommonResources::Instance()->LoadAssetBundlesAssets();
  // Nothing waits for the battle sounds; the load counts as complete without them.
  if (IsBundleListed(Sound::SoundUtility::SE_BATTLE_ASSET)) Sound::SoundUtility::LoadBattleSEAsync(nullptr);
  while (!*textDone) co_await engine::WaitForNextFrame{};
  // A first start has no master data to load yet: it comes with the first download.
  if (HasStoredAccount() && self) co_await Master::MasterDataLoader::LoadMasterDataRoutine(engine::Ref<engine::Behaviour>(self.Get()));
  // Set last, after texts, icons and master data, because the resource wait of the run ends on it.
  if (self) self->_assetBundleLoaded = true;
}

engine::Routine StartupInitializer::LoadMasterDataOnly() {
  engine::Ref<StartupInitializer> self(this);
  co_await Master::MasterDataLoader::LoadMasterDataRoutine(engine::Ref<engine::Behaviour>(self.Get()));
}

// Compares formal names, as the manifest holds them. Without a manifest the answer is false, so
// callers skip the bundle instead of asking for it.
bool StartupInitializer::IsBundleListed(const std::string& bundleName) {
  engine::AssetBundleManifest* manifest = AssetBundles::AssetBundleManager::AssetBundleManifestObject();
  if (!manifest) return false;
  const std::string formal = AssetBundles::AssetBundleManager::GetFormalAssetBundleName(bundleName);
  for (const std::string& name : manifest->GetAllAssetBundles())
    if (name == formal) return true;
  return false;
}

bool StartupInitializer::HasStoredAccount() {
  if (!data::record::RecordBanker::IsExist()) return false;
  const data::record::UserRecord* record = data::record::RecordBanker::Instance()->userRecord();
  return record && record->IsAvailable();
}

void StartupInitializer::Restartup() {
  StartupInitializer* startup = IsExist() ? Instance() : nullptr;
  std::shared_ptr<IStartupSteps> steps = InstalledSteps();
  if (!startup || !steps) return;
  // The reset comes before the new run, which reloads what it clears. It stops the routines of the
  // out-game manager, not those of this component.
  steps->ResetForRestart();
  startup->StartRoutine(startup->InitializeForRestart());
}

void StartupInitializer::Startup() {
  StartupInitializer* startup = Instance();
  if (!startup) return;
  startup->GetSceneObject()->SetName(kObjectName);
  startup->StartRoutine(startup->Initialize());
}

engine::Routine StartupInitializer::Initialize() {
  InitializeSystem();
  // Installed steps take precedence; the sequence runs only without them. Game components are
  // created here and not in a restart, so they outlast a return to the title.
  if (std::shared_ptr<IStartupSteps> steps = InstalledSteps()) {
    steps->InitializeGameComponent(GetSceneObject());
    steps->ResetForRestart();
    co_await InitializeForRestart();
    co_return;
  }
  // Works on a copy, so replacing the installed sequence does not destroy the callable while its
  // routine is suspended.
  if (Sequence sequence = InstalledSequence()) co_await sequence(*this);
}

StartupInitializer::Resolution StartupInitializer::ChooseResolution(int width, int height) {
  // Returned as given, which also keeps a zero from reaching the divisions.
  if (width <= 0 || height <= 0) return {width, height};
  // Integer arithmetic throughout, as the boot settings have always used.
  int ratio = width / height;
  // The whole-number ratio splits the cases at twice as wide as high. 2048x1536 has ratio 1 and
  // becomes 1280x960; 2340x1080 has ratio 2 and becomes 1560x720. The products are 64-bit, so they
  // cannot overflow.
  if (ratio < 2) return {1280, static_cast<int>(static_cast<int64_t>(height) * 1280 / width)};
  return {static_cast<int>(static_cast<int64_t>(width) * 720 / height), 720};
}

void StartupInitializer::InitializeSystem() {
  // The player state answers the models read from replies and the services that ask who is
  // signed in, from the first call on.
  Ostrel::Network::User::Install();
  ui::GrowthParameterTables::Install();
  GetSceneObject()->AddComponent<platform::CrashReporterBehaviour>();
  GetSceneObject()->AddComponent<platform::devices::DeviceServicesBehaviour>();
  if (const ApplicationEnvironment* env = ApplicationEnvironment::Instance())
    platform::CrashReporter::SetCustomData("BuildVersionName", env->BuildVersionName);

  // Read and stored before SetResolution below, so the original size on record is the native one
  // and not the chosen one.
  int width = engine::Screen::Width();
  int height = engine::Screen::Height();
  GameDefine::GAMEDEFINE::OriginalScreenWidth = static_cast<float>(width);
  GameDefine::GAMEDEFINE::OriginalScreenHeight = static_cast<float>(height);
  Resolution r = ChooseResolution(width, height);
  engine::Screen::SetResolution(r.width, r.height, true);

  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  engine::Application::SetTargetFrameRate(60);
  engine::Time::SetFixedDeltaTime(GameDefine::GAMEDEFINE::ONE_FRAME_TIME_30FPS);
  engine::Input::SetMultiTouchEnabled(false);
}

}  // namespace app
