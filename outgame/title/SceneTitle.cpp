/*
 * Drives the title screen up to the change into the next scene. The routine Run waits for the app,
 * plays the alert screen, starts the music, enables the start button and back key, waits for the
 * start-up login and then reports the scene ready. From then on a press of the start button leads
 * through terms, login or the first-start dialogs to StartGame. The transfer road fetches a web
 * page, receives a code from it and stores the account that the server returns. Routines and
 * callbacks hold the title by a Ref and test it after waiting, since it may be gone by then.
 */
#include "outgame/title/SceneTitle.h"

#include <algorithm>
#include <memory>

#include "app/ApplicationEnvironment.h"
#include "app/EscapeButtonObserver.h"
#include "app/GameApp.h"
#include "app/ISceneChangeState.h"
#include "app/ITitleStartup.h"
#include "app/ServiceSlot.h"
#include "app/notifications/LocalNotification.h"
#include "app/push/PushServiceManager.h"
#include "app/push/PushServiceUtility.h"
#include "app/sound/SoundUtility.h"
#include "app/text/ID2Text.h"
#include "app/tracking/TrackingTarn.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/EventMethods.h"
#include "net/apicore/Api.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/UserLogin.h"
#include "net/gameserver/api/Transfers.h"
#include "net/player/User.h"
#include "outgame/lobby/CommonStatusBar.h"
#include "outgame/lobby/CommonWebView.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/TransferCommand.h"
#include "outgame/title/FirstStartDialogs.h"
#include "outgame/title/TitleMenuDialog.h"
#include "outgame/title/TransferPageAddress.h"
#include "platform/DeviceClock.h"
#include "ui/CommonDialogue.h"
#include "ui/MappedText.h"
#include "ui/OutOfWindow.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {
namespace {

using data::record::RecordBanker;
using Ostrel::Network::User;
using QoTextExtentions::ID2Text;
using Utility::CommonDialogue;

bool& AlertScreenShown() {
  // Lives for the process: a return to the title shows no alert screen again. A fresh world is a
  // fresh process.
  static bool shown = false;
  // Being static, the hook is registered once, on the first call, however often the flag is read.
  static engine::ResetHookRegistration reset([] { shown = false; });
  return shown;
}

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class C>
void SetShown(C* component, bool shown) {
  if (component) component->GetSceneObject()->SetActive(shown);
}

// Device clock time in seconds. AlertScreen uses only the difference between two readings.
double DeviceSeconds() {
  return static_cast<double>(platform::DeviceClock::Current().UtcNow().Ticks()) /
         static_cast<double>(platform::DateTime::kTicksPerSecond);
}

bool AnyWindowOnTheBackdrop() {
  return BaseSystem::UI::OutOfWindow::IsExist() && BaseSystem::UI::OutOfWindow::Instance()->IsWindowExist();
}

void OpenUserLoading() {
  if (LoadingObjectPool::IsExist()) LoadingObjectPool::Instance()->OpenLoading(LoadingObjectPool::ShowStatus::SHOW_USER);
}
void CloseUserLoading() {
  if (LoadingObjectPool::IsExist()) LoadingObjectPool::Instance()->CloseLoading(LoadingObjectPool::ShowStatus::SHOW_USER);
}

// Removes the loading overlay's user status when the routine holding it ends, however it ends.
struct UserLoadingScope {
  UserLoadingScope() { OpenUserLoading(); }
  ~UserLoadingScope() { Release(); }
  UserLoadingScope(const UserLoadingScope&) = delete;
  UserLoadingScope& operator=(const UserLoadingScope&) = delete;
  // Can be called early, so that the overlay is gone before a dialog appears. The exchange clears
  // the flag, so the destructor's second call closes nothing.
  void Release() {
    if (std::exchange(held, false)) CloseUserLoading();
  }
  bool held = true;
};

app::ISceneChangeState* SceneChange() { return app::ServiceSlot<app::ISceneChangeState>::Get(); }

void ShowOk(const std::string& label, CommonDialogue::Callback callback = nullptr) {
  CommonDialogue::Create(CommonDialogue::Type::OK, ID2Text::ToText(label), std::move(callback), CommonDialogue::SE_TYPE::NORMAL);
}

}  // namespace

void SceneTitle::RegisterScene() {
  engine::SceneManager::RegisterScene(SCENE_NAME, [](engine::Scene&) {
    engine::Ref<engine::SceneObject> source = engine::Resources::Load<engine::SceneObject>(TEMPLATE_PATH);
    if (!source) {
      engine::Debug::LogError(std::string("the title's template '") + TEMPLATE_PATH + "' is missing");
      return;
    }
    engine::SceneObject* title = engine::Instantiate(source.Get(), nullptr, false);
    title->SetName(source->Name());
  });
}

void SceneTitle::ReturnToTitle() {
  // Each bar that exists fades.
  CommonStatusBar::FadeOut();
  if (app::ISceneChangeState* change = SceneChange()) change->ChangeScene(RETURN_TO_TITLE_SCENE, 1.0f, false);
}

bool SceneTitle::isAlertScreenDisplayed() { return AlertScreenShown(); }
void SceneTitle::SetIsAlertScreenDisplayed(bool shown) { AlertScreenShown() = shown; }

void SceneTitle::OnInitialize() {
  // Only the first title of the process starts behind the alert screen. AlertScreen undoes the
  // first three of these switches when it ends, and Run shows the rights notice once the app is
  // ready.
  if (!isAlertScreenDisplayed()) {
    SetShown(_TITLE_ROOT.Get(), false);
    SetShown(_TWQ_LOGO.Get(), false);
    SetShown(_ALERT_SCREEN_GROUP.Get(), true);
    SetShown(_RIGHTS_NOTICE_TEXT.Get(), false);
  }
  SetShown(_USER_ID_TEXT.Get(), false);
  SetShown(_VERSION_TEXT.Get(), false);
  SetShown(_DEBUG_ROOT.Get(), false);
  SetShown(_STATE_TEXT.Get(), false);
  // Live only once the routine has got that far.
  if (_START_BUTTON) _START_BUTTON->SetInteractable(false);
}

void SceneTitle::OnFinalize() {
  // The page handler and the back key belong to this title; none outlives it.
  if (_transferHandlerSet) TransferCommand::SetOnExecute(nullptr);
  // Unless the next scene has put its own in place already.
  if (_escapeVersion != 0 && app::EscapeButtonObserver::CallbackVersion() == _escapeVersion)
    app::EscapeButtonObserver::SetCallback(nullptr);
}

void SceneTitle::Start() { StartRoutine(Run(engine::Ref<SceneTitle>(this))); }

void SceneTitle::Update() {
  // "auth" is answered only while the transfer page it came from is open.
  if (_transferHandlerSet && (!_migrationWebView || _migrationWebView->isClose())) {
    TransferCommand::SetOnExecute(nullptr);
    // With the flag down this happens once per page, and OnFinalize leaves the handler alone as
    // well.
    _transferHandlerSet = false;
  }
}

// The start-up sequence. The Ref turns false when the title is destroyed, so it is tested after
// each wait before self is used again; a new co_await here needs the same test.
engine::Routine SceneTitle::Run(engine::Ref<SceneTitle> self) {
  for (const auto& object : self->_TUTORIAL_HIDE_OBJECT) SetShown(object.Get(), false);
  // The reminders' keeper comes into being here and lives for the process.
  Utility::LocalNotification::Instance()->Initialize();

  while (!app::GameApp::isReady()) co_await engine::WaitForNextFrame{};
  if (!self) co_return;

  // The id is shown only to a player who has an account and has finished the tutorial; otherwise
  // the text is hidden and not filled.
  const bool showId = User::hasAccount() && User::isTutorialDone();
  if (self->_USER_ID_TEXT) {
    if (showId) self->_USER_ID_TEXT->SetText(User::publicId());
    SetShown(self->_USER_ID_TEXT.Get(), showId);
  }
  if (self->_VERSION_TEXT) {
    const app::ApplicationEnvironment* environment = app::ApplicationEnvironment::Instance();
    self->_VERSION_TEXT->SetText(environment ? environment->AppVersion : std::string());
    SetShown(self->_VERSION_TEXT.Get(), true);
  }
  SetShown(self->_RIGHTS_NOTICE_TEXT.Get(), true);

  // Started before the alert screen so that both run at the same time. If the load takes 5 seconds
  // and the alert screen 3.5, the wait further down lasts only about 1.5 seconds more. The handle
  // stays idle for a player still in the tutorial.
  engine::RoutineHandle assetLoad;
  if (User::isTutorialDone())
    if (app::ITitleStartup* startup = app::ServiceSlot<app::ITitleStartup>::Get())
      assetLoad = self->StartRoutine(startup->LoadAssetBundlesAssets());

  if (!isAlertScreenDisplayed()) co_await AlertScreen(self);
  if (!self) co_return;

  Sound::SoundUtility::LoadBgmAsyncAndPlay(TITLE_BGM);
  if (assetLoad.IsRunning()) {
    while (assetLoad.IsRunning()) co_await engine::WaitForNextFrame{};
  } else {
    // Without a running load the routine still gives up one frame before it goes on.
    co_await engine::WaitForNextFrame{};
  }
  if (!self) co_return;

  if (app::PushServiceManager* push = app::PushServiceManager::Instance()) co_await push->Initialize();
  if (!self) co_return;
  if (RecordBanker::IsExist())
    if (const data::record::UserRecord* record = RecordBanker::Instance()->userRecord())
      app::PushServiceUtility::SetUserId(record->userId().value_or(std::string()));
  app::TrackingTarn::Initialize();

  // The button becomes live here, but OnClickStart ignores it until _reported is set at the end.
  // The back key does work during the login wait, because its quit question asks only whether the
  // button is live.
  if (self->_START_BUTTON) self->_START_BUTTON->SetInteractable(true);
  app::EscapeButtonObserver::SetCallback([self] {
    if (self) self->SetBackButton();
  });
  // Read directly after SetCallback, so that the number belongs to the title's own callback;
  // OnFinalize compares against it.
  self->_escapeVersion = app::EscapeButtonObserver::CallbackVersion();

  if (User::hasAccount()) {
    // Start-up runs the login; whatever its outcome, the title goes on, and a failed login is
    // retried by the start button.
    app::ITitleStartup* startup = app::ServiceSlot<app::ITitleStartup>::Get();
    // Ends when the login succeeds, when start-up is finished with it, or when there is no
    // start-up service. The service is looked up anew after each frame, so no pointer to it is
    // kept across a wait.
    while (!User::isLoggedIn() && startup && !startup->IsLoginFinished()) {
      co_await engine::WaitForNextFrame{};
      if (!self) co_return;
      startup = app::ServiceSlot<app::ITitleStartup>::Get();
    }
    // These objects were hidden at the top of Run. They come back only for a logged-in player past
    // the tutorial, and their mapped texts are filled in again at that moment.
    if (User::isLoggedIn() && User::isTutorialDone())
      for (const auto& object : self->_TUTORIAL_HIDE_OBJECT) {
        if (!object) continue;
        object->SetActive(true);
        for (auto* text : object->GetComponentsInChildren<BaseSystem::UI::MappedText>(true)) text->Replace();
      }
  }

  // Set before ReportReady, so that the title already accepts presses when the scene change hears
  // that it is ready.
  self->_reported = true;
  if (app::ISceneChangeState* change = SceneChange()) change->ReportReady();
}

// Holds the alert, then fades it out over the title. It works on the device clock while holding
// and on frame time while fading.
engine::Routine SceneTitle::AlertScreen(engine::Ref<SceneTitle> self) {
  engine::CanvasGroup* group = self->_ALERT_SCREEN_GROUP.Get();
  if (group) group->SetAlpha(1.0f);
  SetShown(self->_ALERT_TEXTS.Get(), true);
  const double start = DeviceSeconds();
  for (bool first = true;; first = false) {
    const double elapsed = DeviceSeconds() - start;
    if (elapsed >= ALERT_SCREEN_TIME) break;
    // A key counts only after more than one second and never on the first pass. One pressed and
    // released at 0.8 seconds does nothing, one at 1.2 ends the hold, and with no key it ends at 3
    // seconds.
    if (!first && engine::Input::AnyKey() && elapsed > ALERT_SCREEN_SKIPPABLE_TIME) break;
    co_await engine::WaitForNextFrame{};
    if (!self) co_return;
  }

  // The title has to be active before the fade, or the alert would fade to an empty screen.
  SetShown(self->_TITLE_ROOT.Get(), true);
  float t = 0;
  while (t < ALERT_SCREEN_FADEOUT_TIME) {
    // The factor 2 is one divided by ALERT_SCREEN_FADEOUT_TIME: at t = 0.25 the alpha is 0.5, at t
    // = 0.5 it is 0. Changing the constant means changing the factor too. The group is fetched
    // again each frame because it may disappear during a wait.
    if (engine::CanvasGroup* live = self->_ALERT_SCREEN_GROUP.Get()) live->SetAlpha(std::clamp(1.0f - 2.0f * t, 0.0f, 1.0f));
    t += engine::Time::DeltaTime();
    co_await engine::WaitForNextFrame{};
    if (!self) co_return;
  }
  SetShown(self->_ALERT_SCREEN_GROUP.Get(), false);
  SetShown(self->_TWQ_LOGO.Get(), true);
  // Set last, so a title that is destroyed during the alert leaves the flag down and the next one
  // shows the alert again.
  SetIsAlertScreenDisplayed(true);
}

// Checks run in a fixed order: scene ready, terms agreed to, account present. A press that meets
// an open question opens the dialog for it and returns; the dialog's close callback carries on
// from there.
void SceneTitle::OnClickStart() {
  app::ISceneChangeState* change = SceneChange();
  if (!app::GameApp::isReady() || !change || !change->isSceneReady()) return;
  // Presses count once the title has reported itself ready.
  if (!_reported) return;

  if (!RecordBanker::IsExist() || !RecordBanker::Instance()->userRecord()) return;
  if (!RecordBanker::Instance()->userRecord()->isAgreedToS()) {
    auto* dialog = OutGameManager::InstantiateTemplate<ToSDialogue>(TEMPLATE_TYPE::ToSDialogue, _CANVAS.Get());
    if (!dialog) return;
    engine::Ref<SceneTitle> self(this);
    dialog->SetOnAnimationDone([self](bool isClose) {
      // The callback also runs for the opening animation, with isClose false, which must not count
      // as an answer.
      if (!isClose || !self) return;
      // The record is looked up again, since the dialog may have been open for long. When the
      // agreement is in it, OnClickStart runs a second time and now passes the terms check.
      const data::record::UserRecord* record = RecordBanker::IsExist() ? RecordBanker::Instance()->userRecord() : nullptr;
      if (record && record->isAgreedToS())
        self->OnClickStart();
      else
        ShowOk("e_tos_reminder");
    });
    return;
  }

  if (User::hasAccount()) {
    if (User::isLoggedIn())
      StartGame();
    else if (!_loginAsked)
      StartLogin();
    return;
  }
  OpenStartDialogue();
}

void SceneTitle::StartLogin() {
  _loginAsked = true;
  engine::Ref<SceneTitle> self(this);
  _loginRoutine = StartRoutine(Ostrel::Network::UserLogin::Login(this, [self](bool success) {
    if (!self) return;
    // Lowered on success and failure alike, so that after a failed attempt the next press can try
    // again.
    self->_loginAsked = false;
    if (success) self->StartGame();
  }));
}

void SceneTitle::OpenStartDialogue() {
  auto* dialog = OutGameManager::InstantiateTemplate<StartDialogue>(TEMPLATE_TYPE::StartDialogue, _CANVAS.Get());
  if (!dialog) return;
  engine::Ref<SceneTitle> self(this);
  engine::Ref<StartDialogue> chosen(dialog);
  dialog->SetOnAnimationDone([self, chosen](bool isClose) {
    // A dialog closed without a choice has both flags false, so neither branch below runs and the
    // player stays on the title.
    if (!isClose || !self || !chosen) return;
    if (chosen->isNewGame())
      self->OpenGraphicDialogue();
    else if (chosen->isMigration())
      self->StartMigration();
  });
}

void SceneTitle::OpenGraphicDialogue() {
  auto* dialog = OutGameManager::InstantiateTemplate<StartGraphicDialog>(TEMPLATE_TYPE::StartGraphicDialogue, _CANVAS.Get());
  if (!dialog) return;
  engine::Ref<SceneTitle> self(this);
  engine::Ref<StartGraphicDialog> chosen(dialog);
  dialog->SetOnAnimationDone([self, chosen](bool isClose) {
    if (!isClose || !self || !chosen) return;
    // The dialog has already written the options by now; the selection is read only to tell a real
    // choice from a plain close, which leaves it at _INIT.
    if (chosen->select() != static_cast<std::int32_t>(StartGraphicDialog::Graphic::_INIT)) self->StartGame();
  });
}

// The base camp needs both conditions: tutorial done and no bundle update due. A new player
// therefore goes to the download scene even when the bundles are up to date.
std::string SceneTitle::NextSceneName() {
  return !AssetBundles::AssetBundleManager::IsNeedUpdateAllAssetBundles() && User::isTutorialDone() ? BASE_CAMP_SCENE
                                                                                                    : ASSET_DOWNLOAD_SCENE;
}

void SceneTitle::StartGame() {
  // Button press, login callback and graphics dialog all end here. The live button serves as the
  // ticket: the first call switches it off, so a later one can't start a second scene change. An
  // open window also holds the start back without using up the ticket.
  if (!_START_BUTTON || !_START_BUTTON->Interactable() || AnyWindowOnTheBackdrop()) return;
  _START_BUTTON->SetInteractable(false);
  Sound::SoundUtility::PlaySystemSE(START_SE, Sound::PlayerID::SE2, true);
  if (app::ISceneChangeState* change = SceneChange()) change->ChangeScene(NextSceneName(), 1.0f, true);
}

void SceneTitle::OnClickMenuBtn() { TitleMenuDialog::Create(_CANVAS.Get(), nullptr); }

void SceneTitle::OnClickMigrationButton() { StartRoutine(CastMigrationSettings(engine::Ref<SceneTitle>(this))); }

void SceneTitle::StartMigration() { StartRoutine(CastMigration(engine::Ref<SceneTitle>(this))); }

void SceneTitle::OnTransferCodeFetched(const std::string& transferCode) {
  // One account load at a time.
  if (_loadingUser) return;
  StartRoutine(LoadUserData(engine::Ref<SceneTitle>(this), transferCode));
}

// Handles one thing per press, the innermost first: the title menu, then an open window, then the
// question whether to quit. Once StartGame has switched the button off, the last step is skipped
// and the app can't be quit in the middle of the scene change.
void SceneTitle::SetBackButton() {
  if (engine::Transform* overlay = OutGameManager::overlayCanvas())
    if (auto* menu = overlay->GetSceneObject()->GetComponentInChildren<TitleMenuDialog>()) {
      menu->OnPressBackKey();
      return;
    }
  if (AnyWindowOnTheBackdrop()) {
    BaseSystem::UI::OutOfWindow::Instance()->Close();
    return;
  }
  if (_START_BUTTON && _START_BUTTON->Interactable())
    CommonDialogue::Create(
        CommonDialogue::Type::YesNo, ID2Text::ToText("e_title_backkey"),
        [](int result) {
          if (result == static_cast<int>(CommonDialogue::Result::Yes)) engine::Application::Quit();
        },
        CommonDialogue::SE_TYPE::NORMAL);
}

engine::Routine SceneTitle::CastMigration(engine::Ref<SceneTitle> self) { co_await FetchPage(self, true); }

engine::Routine SceneTitle::CastMigrationSettings(engine::Ref<SceneTitle> self) { co_await FetchPage(self, false); }

// Fetches either of the two transfer pages and shows it in a web view. The flag picks the address,
// the texts and whether the page may hand a code back to the title.
engine::Routine SceneTitle::FetchPage(engine::Ref<SceneTitle> self, bool transferPage) {
  UserLoadingScope loading;
  const char* errorLabel = transferPage ? "e_migration_load_connect_error" : "e_migration_setting_connect_error";
  ApiCore::Api<>::PrepareRequest();
  const std::optional<std::string> address =
      TransferPageAddress::Build(transferPage ? TransferPageAddress::LOAD_PATH : TransferPageAddress::SAVE_PATH);
  if (!address) {
    engine::Debug::LogWarning("transfer page: the game server's address is not one pages may come from");
    // Taken down by hand before each dialog or page, since the destructor would run only after it
    // had been created.
    loading.Release();
    ShowOk(errorLabel);
    co_return;
  }
  const std::shared_ptr<ApiCore::IHttpClient>& client = Ostrel::Network::ApiUtility::client();
  std::unique_ptr<ApiCore::IApiRequest> request =
      client ? client->Post(*address, {}, ApiCore::Api<>::CommonHeaders()) : ApiCore::Api<>::Client().Post(*address, {}, ApiCore::Api<>::CommonHeaders());
  while (request && !request->IsDone()) co_await engine::WaitForNextFrame{};
  // A request that could not be made is turned into an error text, so that one test below covers
  // both cases. An error that is present but empty counts as success.
  const std::optional<std::string> error = request ? request->Error() : std::optional<std::string>("no request");
  const ApiCore::Bytes* data = request ? request->Data() : nullptr;
  if ((error && !error->empty()) || !self) {
    loading.Release();
    if (self) ShowOk(errorLabel);
    co_return;
  }
  const std::string html = data ? std::string(data->begin(), data->end()) : std::string();
  CommonWebViewPanel* panel = nullptr;
  if (transferPage) {
    // Only the transfer page is given the page commands and a handler for its code; the settings
    // page below gets neither. The panel is remembered because Update drops the handler when it
    // closes.
    panel = CommonWebViewPanel::Create(ID2Text::ToText("e_migration_load"), html, true, CommonWebView::TransferPageCommands());
    self->_migrationWebView = panel;
    if (panel) {
      TransferCommand::SetOnExecute([self](const std::string& code) {
        if (self) self->OnTransferCodeFetched(code);
      });
      self->_transferHandlerSet = true;
    }
  } else {
    CommonWebViewPanel::Create(ID2Text::ToText("e_migration_setting"), html, true);
  }
  loading.Release();
}

// Trades the code for an account and passes it to StoreAccount. _loadingUser is raised before the
// first wait and lowered on each way out on which the title still exists.
engine::Routine SceneTitle::LoadUserData(engine::Ref<SceneTitle> self, std::string transferCode) {
  self->_loadingUser = true;
  if (self->_migrationWebView) self->_migrationWebView->Close();
  std::optional<std::string> userId;
  std::string secret;
  {
    // The inner block ends the call and the loading overlay before StoreAccount may put a question
    // to the player.
    Ostrel::Network::Api::Transfers::Load call(Ostrel::Network::Api::Transfers::Load::Request{std::move(transferCode)});
    UserLoadingScope loading;
    co_await call;
    if (call.IsSuccess()) {
      const auto& reply = call.GetResponseData();
      // Id and secret are accepted only as a pair. A reply with an id but an empty secret leaves
      // userId unset and is handled like a failed call.
      if (reply && reply->IsSuccess() && reply->message && !reply->message->user_id.empty() && !reply->message->secret.empty()) {
        userId = reply->message->user_id;
        secret = reply->message->secret;
      }
    }
  }
  if (!self) co_return;
  if (!userId) {
    // The server-call framework has told the player; nothing is stored.
    self->_loadingUser = false;
    co_return;
  }
  co_await StoreAccount(self, *userId, std::move(secret));
  if (self) self->_loadingUser = false;
}

// Writes the account to the session and to the user record, after asking if a different one would
// be replaced. A device with no id, or with the same id, is written without a question.
engine::Routine SceneTitle::StoreAccount(engine::Ref<SceneTitle> self, std::string userId, std::string secret) {
  if (!RecordBanker::IsExist() || !RecordBanker::Instance()->userRecord()) co_return;
  const data::record::UserRecord* stored = RecordBanker::Instance()->userRecord();
  if (stored->userId() && !stored->userId()->empty() && *stored->userId() != userId) {
    // The device already holds another account: replacing it needs the player's word.
    auto answer = std::make_shared<int>(-1);
    if (!CommonDialogue::Create(CommonDialogue::Type::YesNo, ID2Text::ToText("e_migration_overwrite"),
                                [answer](int result) { *answer = result; }, CommonDialogue::SE_TYPE::NORMAL))
      co_return;
    while (*answer < 0) {
      co_await engine::WaitForNextFrame{};
      if (!self) co_return;
    }
    // Anything but Yes leaves the stored account as it was.
    if (*answer != static_cast<int>(CommonDialogue::Result::Yes)) co_return;
  }
  // Tested again because frames may have passed while the question was open.
  if (!RecordBanker::IsExist()) co_return;
  data::record::RecordBanker* banker = RecordBanker::Instance();
  // The session's id and the stored record change together, with no wait in between, so they can't
  // name different accounts.
  User::SetUserId(userId);
  banker->userRecord()->SetUserAccount(userId, secret);
  banker->Save(banker->userRecord());
  if (!self->_DISABLE_INTERRUPT_DIALOG_ID_ON_LOAD_USER.empty())
    if (data::record::InterruptDescriptionReadRecord* read = banker->interruptDescriptionReadRecord()) {
      // Marks the listed descriptions as read, so that they count as seen for the loaded account.
      for (std::int32_t id : self->_DISABLE_INTERRUPT_DIALOG_ID_ON_LOAD_USER) read->AddReadInterruptDescription(id);
      banker->Save(read);
    }
  // The callback captures nothing and ReturnToTitle is static, so it works even if this title is
  // gone when the player confirms.
  ShowOk("e_migration_success", [](int) { ReturnToTitle(); });
}

ENGINE_REGISTER_TYPE(SceneTitle);
ENGINE_REGISTER_EVENT_METHOD(SceneTitle, OnClickStart);
ENGINE_REGISTER_EVENT_METHOD(SceneTitle, OnClickMenuBtn);
ENGINE_REGISTER_EVENT_METHOD(SceneTitle, OnClickMigrationButton);

}  // namespace OutGame
