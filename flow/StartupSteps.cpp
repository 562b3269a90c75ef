/*
 * Carries out the start-up steps that the boot component awaits one after another: creating the
 * game components, resetting for a run, checking versions, preparing bundles and master data,
 * logging in and waiting for resources. Steps that can stop the run take a shared flag, which the
 * caller passes in as false and which turns true only on success. Finished stages are reported to
 * an optional listener together with the download counts. The steps keep no pointer to the boot
 * component but look it up when needed, and hold little state beyond the downloader and the asset
 * address.
 */
#include "flow/StartupSteps.h"

#include <algorithm>

#include "app/ApplicationEnvironment.h"
#include "app/EscapeButtonObserver.h"
#include "flow/AssetDownloadSteps.h"
#include "flow/GameManager.h"
#include "app/IBattleStaticState.h"
#include "app/ICommonStatusBar.h"
#include "app/IHelpDialogManager.h"
#include "flow/InitialTemplates.h"
#include "app/InputController.h"
#include "app/LocalAdvertisingIdentifier.h"
#include "flow/ReturnToTitleScript.h"
#include "flow/SceneChanger.h"
#include "app/ServiceSlot.h"
#include "flow/StartupInitializer.h"
#include "app/TimeManager.h"
#include "app/TouchBlocker.h"
#include "flow/TutorialManager.h"
#include "app/sound/SoundUtility.h"
#include "data/assetbundles/AssetBundleTextLoader.h"
#include "data/assetbundles/AudioClipLoader.h"
#include "app/text/GameTextManager.h"
#include "app/text/TextServices.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterDataLoader.h"
#include "battle/hud/BattleStaticState.h"
#include "battle/presentation/BattleScene.h"
#include "data/records/RecordBanker.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/ui/EventSystem.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/UserLogin.h"
#include "net/lists/APIResponseCache.h"
#include "net/services/NetServices.h"
#include "outgame/basecamp/SceneBaseCamp.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/mission/SceneMission.h"
#include "outgame/download/AssetDownloader.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/lobby/LobbyServices.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/scenario/ScenarioStage.h"
#include "outgame/title/SceneTitle.h"
#include "ui/TEMPLATE_TYPE.h"
#include "platform/bundles/BundleCache.h"
#include "ui/CommonDialogueService.h"
#include "ui/EmergencyMessageService.h"
#include "ui/FadeManager.h"
#include "ui/QoUICommonResources.h"
#include "ui/UIGlobalData.h"
#include "ui/input/ExtendedInputModule.h"
#include "ui/resources/HttpCacheResources.h"

namespace app {
namespace {

using AssetBundles::AssetBundleManager;
using Ostrel::Network::ApiUtility;

// Null when no start-up component exists, so the steps can also run without one.
StartupInitializer* Startup() { return StartupInitializer::IsExist() ? StartupInitializer::Instance() : nullptr; }

constexpr const char* kShaderBundle = "common/shader";
constexpr const char* kShaderAsset = "ShaderVariantSet.variants";

}  // namespace

std::shared_ptr<StartupSteps> StartupSteps::Install(std::shared_ptr<platform::IBundleDownloader> downloader,
                                                    std::optional<std::string> assetUrl) {
  auto steps = std::make_shared<StartupSteps>();
  // Without a downloader from the caller the bundle cache does the work. Either one is wrapped in
  // the counter, so that every report can carry the download figures.
  if (!downloader) downloader = std::make_shared<platform::BundleCache>();
  steps->downloader_ = std::make_shared<CountingBundleDownloader>(std::move(downloader));
  steps->assetUrl_ = std::move(assetUrl);
  // The steps own the downloader and the downloader holds this callback, so a strong pointer here
  // would form a cycle and neither would ever be freed.
  std::weak_ptr<StartupSteps> self = steps;
  steps->downloader_->SetOnCounted([self](const CountingBundleDownloader::Counts&) {
    if (auto live = self.lock()) live->Report("bundle download");
  });
  StartupInitializer::SetStartupSteps(steps);
  return steps;
}

void StartupSteps::Report(const std::string& step) const {
  if (listener_) listener_({step, Downloads()});
}

// Runs on the first start and not on a restart. The order matters: records come before the sound
// options read from them, and the templates before the managers built from them. The existence
// checks leave components and services alone that were put in place earlier.
void StartupSteps::InitializeGameComponent(engine::SceneObject* startup) {
  if (!startup) return;
  // Installing the steps does not yet affect the bundle manager; it gets the counting downloader
  // here, before the first bundle is requested.
  if (downloader_) AssetBundleManager::SetDownloader(downloader_);

  // The input module turns touches into clicks only through an event system beside it.
  if (!startup->GetComponent<engine::EventSystem>()) startup->AddComponent<engine::EventSystem>();
  auto* input = startup->GetComponent<BaseSystem::CustomEvents::ExtendedInputModule>();
  if (!input) input = startup->AddComponent<BaseSystem::CustomEvents::ExtendedInputModule>();
  // Set even when the module was already there, so the threshold matches this screen's density.
  input->dragThreshold = static_cast<float>(StartupInitializer::DragThreshold(engine::Screen::Dpi()));

  // Every local record is in memory before anything below reads one.
  if (!data::record::RecordBanker::IsExist()) startup->AddComponent<data::record::RecordBanker>()->LoadAll();
  const data::record::OptionRecord* options = data::record::RecordBanker::Instance()->optionRecord();
  // Without an option record the sound set-up starts from default option data.
  Sound::SoundUtility::Install(startup, options ? options->Data() : data::record::OptionRecord::RecordData{},
                               std::make_shared<Sound::AudioClipLoader>());
  if (!EscapeButtonObserver::IsExist()) startup->AddComponent<EscapeButtonObserver>();
  SceneChanger::CreateOnStartup(startup);
  if (!foundation::ComponentSingleton<GameTextManager>::IsExist()) startup->AddComponent<GameTextManager>();
  TextServices::SetBundleLoader(std::make_shared<AssetBundleTextLoader>(Startup()));
  if (!TutorialManager::IsExist()) startup->AddComponent<TutorialManager>();

  // The game manager's object, with the fade over its common canvas.
  engine::Ref<InitialTemplates> templates = engine::Resources::Load<InitialTemplates>(InitialTemplates::PATH);
  // Only logged: the start goes on with a plain object for the game manager and no template list
  // for the out-game manager.
  if (!templates) engine::Debug::LogError(std::string("start-up: the templates '") + InitialTemplates::PATH + "' are missing");
  if (!GameManager::IsExist()) {
    engine::SceneObject* holder = nullptr;
    if (templates && templates->gameManager) {
      // Template copy or plain object, the holder becomes a child of the start-up object and so
      // shares its lifetime.
      holder = engine::Instantiate(templates->gameManager.Get(), startup->GetTransform(), false);
      holder->SetName(templates->gameManager->Name());
    } else {
      holder = engine::SceneObject::Create("GameManager");
      holder->GetTransform()->SetParent(startup->GetTransform(), false);
    }
    // The template may already bring its own game manager; a second one is not added.
    if (!holder->GetComponent<GameManager>()) holder->AddComponent<GameManager>();
    if (!BaseSystem::UI::FadeManager::IsExist()) holder->AddComponent<BaseSystem::UI::FadeManager>()->Initialize();
  }
  (void)BaseSystem::UI::UIGlobalData::data();

  OutGame::OutGameManager::CreateOnStartup(startup->GetTransform(), templates ? templates->outGameTemplateList.Get() : nullptr);
  // From here on, defaults fill only empty places, so a service installed before start-up keeps
  // its role.
  if (!Ostrel::Network::Services::NetServices::CommonDialogue()) Utility::CommonDialogueService::Install();
  if (!Ostrel::Network::Services::NetServices::EmergencyMessage()) QoUI::EmergencyMessageService::Install();
  // Each scene is registered once, here, before the run that follows can lead to a change into one
  // of them.
  OutGame::SceneTitle::RegisterScene();
  ReturnToTitleScript::RegisterScenes();
  OutGame::SceneBaseCamp::RegisterScene();
  OutGame::CoreAssets::SceneCoreAssets::RegisterScene();
  OutGame::Mission::SceneMission::RegisterScene();
  OutGame::AssetDownloader::RegisterScene();
  OutGame::ScenarioStage::RegisterScene();
  Battle::Presentation::BattleScene::RegisterScene();
  if (!ServiceSlot<IAssetDownloadSteps>::Get()) AssetDownloadSteps::Install();
  OutGame::LobbyServices::SetReturnToTitle(&OutGame::SceneTitle::ReturnToTitle);
  if (!ServiceSlot<IAdvertisingIdentifier>::Get()) ServiceSlot<IAdvertisingIdentifier>::Set(std::make_shared<LocalAdvertisingIdentifier>());
  if (!ServiceSlot<IBattleStaticState>::Get()) Battle::Hud::BattleStaticState::Install();
}

// Runs before the first run as well as before each restart from the title, so it looks up what may
// not exist yet before touching it. The texts loaded here come from the built-in resources; those
// from the bundles follow later in the run, once the bundles are ready.
void StartupSteps::ResetForRestart() {
  TimeManager::Initialize(TimeManager::Mode::Local);
  if (OutGame::OutGameManager::IsExist()) OutGame::OutGameManager::Instance()->StopAllRoutines();
  InputController::ForceReset();
  if (foundation::ComponentSingleton<GameTextManager>::IsExist())
    GameTextManager::Instance()->LoadTextDataFromResources(GameTextDef::LanguageCode::ja);
  if (IHelpDialogManager* help = ServiceSlot<IHelpDialogManager>::Get()) help->CloseCurrentDialog();
  if (QoUI::HttpCacheResources* cache = QoUI::HttpCacheResources::Find()) cache->CacheClear();
  Report("reset");
}

void StartupSteps::OpenLoading() {
  if (OutGame::LoadingObjectPool::IsExist())
    OutGame::LoadingObjectPool::Instance()->OpenLoading(OutGame::LoadingObjectPool::ShowStatus::SHOW_STARTUP);
  Report("loading overlay");
}

// Must name the same status as OpenLoading, since the pool is told which overlay to close by that
// value.
void StartupSteps::CloseLoading() {
  if (OutGame::LoadingObjectPool::IsExist())
    OutGame::LoadingObjectPool::Instance()->CloseLoading(OutGame::LoadingObjectPool::ShowStatus::SHOW_STARTUP);
}

void StartupSteps::LoadSystemSE() {
  Sound::SoundUtility::LoadSystemSE();
  Report("system sound effects");
}

// Calls done at most once, whichever comes first: the platform's answer or the fallback for a
// platform that cannot deliver. The run waits for this call before login, so one of the two has to
// happen.
void StartupSteps::RequestAdvertisingID(std::function<void(std::string id, bool trackingEnabled)> done) {
  IAdvertisingIdentifier* platform = ServiceSlot<IAdvertisingIdentifier>::Get();
  // Both paths share this one holder, and whoever calls the function empties it first. If the
  // platform answers and Request then still returns false, the second path finds nothing left to
  // call.
  auto answered = std::make_shared<std::function<void(std::string, bool)>>(std::move(done));
  // The answer may come after the steps are gone; the callback still runs then, and only the
  // report is dropped.
  std::weak_ptr<StartupSteps> self = weak_from_this();
  auto answer = [self, answered](const std::string& id, bool tracking, const std::string& error) {
    // An error is logged but not held back: the answer is passed on, so the waiting run is
    // released.
    if (!error.empty()) engine::Debug::LogWarning("advertising identifier: " + error);
    if (auto callback = std::exchange(*answered, nullptr)) callback(id, tracking);
    if (auto steps = self.lock()) steps->Report("advertising identifier");
  };
  if (!platform || !platform->Request(answer)) {
    // The platform cannot deliver one: nothing waits for it.
    if (auto callback = std::exchange(*answered, nullptr)) callback({}, false);
    Report("advertising identifier");
  }
}

// Every early return leaves the flag false, which ends the run. The caller shows no dialog of its
// own for this step.
engine::Routine StartupSteps::InitializeApiCore(std::shared_ptr<bool> ok) {
  const ApplicationEnvironment* environment = ApplicationEnvironment::Instance();
  if (!environment || !environment->GameServer) {
    engine::Debug::LogError("start-up: the build environment names no game server");
    co_return;
  }
  // The address and protocol version have to be set before the version check, which is the first
  // call to the server.
  ApiUtility::Setup(environment->GameServer->ApiUrl, environment->GameServer->ProtocolVersion);
  auto checked = std::make_shared<bool>(false);
  co_await ApiUtility::CheckVersions([checked](bool result) { *checked = result; });
  if (!*checked) co_return;
  // Applied after the version check and before the bundle manager is initialized in the next step,
  // so the given address is the one in force for the manifest.
  if (assetUrl_) AssetBundleManager::SetSourceAssetBundleURL(*assetUrl_);
  if (Ostrel::Network::Lists::APIResponseCache::IsExist()) {
    // A restart finds the cache of the previous run. It is released and given two frames to go
    // before a fresh one is added; a first start skips the wait.
    Ostrel::Network::Lists::APIResponseCache::Release();
    co_await engine::WaitForNextFrame{};
    co_await engine::WaitForNextFrame{};
  }
  if (StartupInitializer* startup = Startup()) startup->GetSceneObject()->AddComponent<Ostrel::Network::Lists::APIResponseCache>();
  *ok = true;
  Report("version check");
}

// Clears the bundle manager, loads the manifest, then downloads and loads the master data if there
// is an account. A false flag at the end leads to the connection-error dialog and its retry.
engine::Routine StartupSteps::InitializeAssetBundle(std::shared_ptr<bool> ok) {
  AssetBundleManager::AllClear(true);
  co_await AssetBundleManager::Initialize();
  co_await engine::WaitForNextFrame{};
  // Initialize hands back no result, so success is read from the manager's state.
  if (!AssetBundleManager::IsInitialized()) co_return;
  Report("bundle manifest");
  // Comes after the manifest, because the warm-up looks there for the shader bundle. Its outcome
  // does not affect the flag.
  co_await ShaderWarmUp();
  if (!StartupInitializer::HasStoredAccount()) {
    // A first start has no master data to load yet.
    *ok = true;
    co_return;
  }
  auto downloaded = std::make_shared<bool>(false);
  co_await Master::MasterDataLoader::AssetBundleDownload([downloaded](bool result) { *downloaded = result; });
  if (!*downloaded) co_return;
  Report("master data download");
  // Only the master data is loaded at this point; texts and icons wait until ResourcesLoaded
  // starts the larger load after login.
  if (StartupInitializer* startup = Startup()) co_await startup->LoadMasterDataOnly();
  *ok = Master::MasterDataLoader::IsLoaded();
  if (*ok) Report("master data");
}

engine::Routine StartupSteps::ShaderWarmUp() {
  // Nothing to warm on the headless renderer beyond loading the set; without it, skipped.
  if (!StartupInitializer::IsBundleListed(kShaderBundle)) co_return;
  auto op = AssetBundleManager::LoadAssetAsync(kShaderBundle, kShaderAsset, engine::AssetTypeQuery::Any(), true);
  // No operation means nothing to wait for, and start-up continues without the shader set.
  if (!op) co_return;
  while (!op->IsDone()) co_await engine::WaitForNextFrame{};
}

// Success and failure differ only in the reported text. The caller gets no result and carries on
// to the resource wait either way.
engine::Routine StartupSteps::Login() {
  StartupInitializer* startup = Startup();
  if (!StartupInitializer::HasStoredAccount()) {
    Report("login (no account yet)");
    co_return;
  }
  auto signedIn = std::make_shared<bool>(false);
  co_await Ostrel::Network::UserLogin::Login(startup, [signedIn](bool result) { *signedIn = result; });
  Report(*signedIn ? "login" : "login failed");
}

// Polled once a frame by the run, and not a pure query: the first poll starts the asset load, and
// the started flag keeps later polls from starting another.
bool StartupSteps::ResourcesLoaded() {
  StartupInitializer* startup = Startup();
  // Without the component there is nobody to load for; true lets the waiting loop end.
  if (!startup) return true;
  if (!startup->AssetBundleLoadStarted() && !startup->AssetBundleLoaded()) startup->StartRoutine(startup->LoadAssetBundlesAssets());
  // Missing common resources count as done, since nothing would ever finish loading them.
  const bool sheets = !QoUI::QoUICommonResources::IsExist() || QoUI::QoUICommonResources::Instance()->isLoadDone();
  const bool loaded = sheets && startup->AssetBundleLoaded();
  // Reported once per run, because the waiting loop stops at the first true.
  if (loaded) Report("resources");
  return loaded;
}

void StartupSteps::CreateStatusBar() {
  if (ICommonStatusBar* bar = ServiceSlot<ICommonStatusBar>::Get()) {
    // The bar has to exist before the player's face can be put on it.
    bar->Create();
    bar->SetPlayerFace();
  } else {
    // Until the lobby's header and footer exist: the dialog parent, and the touch blocker when
    // the lobby has a template for it.
    OutGame::OutGameManager::OverlayCanvasDialogParentCreate();
    if (!TouchBlocker::IsExist() && OutGame::OutGameManager::IsExist() &&
        OutGame::OutGameManager::Instance()->GetTemplateObject(OutGame::TEMPLATE_TYPE::TouchBlocker))
      OutGame::OutGameManager::InstantiateTemplateObject(OutGame::TEMPLATE_TYPE::TouchBlocker,
                                                         OutGame::OutGameManager::overlayCanvas());
  }
  Report("status bar");
}

// The run that asks has already marked itself finished, so OK does not resume it but calls onOk,
// which begins a new one. The function is copied into the dialogue's callback and may be called
// long after this method has returned.
void StartupSteps::ShowConnectionError(std::function<void()> onOk) {
  Report("connection error");
  Ostrel::Network::Services::ICommonDialogue* dialogue = Ostrel::Network::Services::NetServices::CommonDialogue();
  const std::string text = ApiUtility::Text("e_boot_connection_error");
  if (!dialogue ||
      !dialogue->Create(Ostrel::Network::Services::CommonDialogueType::OK, "", text,
                        [onOk](int) {
                          if (onOk) onOk();
                        },
                        Ostrel::Network::Services::CommonDialogueSoundType::ERROR, {})) {
    engine::Debug::LogError("start-up: the connection-error dialog cannot be shown");
  }
}

}  // namespace app
