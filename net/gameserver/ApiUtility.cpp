/*
 * Wires the request framework for the game server and keeps, between calls, the transport client
 * and a flag that a return to the title is under way. Setup points the framework at the address it
 * is given; a successful version reply then swaps in the addresses it names, once they have passed
 * the host check. The error dialogs start a routine on the lobby manager's host, which closes the
 * windows, waits until they are gone and hands over to the lobby manager. Dialogs, overlay, lobby
 * and text manager are looked up on use and may be absent.
 */
#include "net/gameserver/ApiUtility.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/ApplicationEnvironment.h"
#include "app/DeploymentSettings.h"
#include "app/GameDefine.h"
#include "app/IWindowStack.h"
#include "app/InputController.h"
#include "app/ServiceSlot.h"
#include "app/TimeManager.h"
#include "app/text/GameTextManager.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/SystemInfo.h"
#include "engine/World.h"
#include "net/apicore/Api.h"
#include "net/apicore/clients/VyWebClient.h"
#include "net/gameserver/AnyClientExceptionHandler.h"
#include "net/gameserver/AnyExceptionHandler.h"
#include "net/gameserver/AnyServerExceptionHandler.h"
#include "net/gameserver/NotReachableExceptionHandler.h"
#include "net/gameserver/ResponseTimeoutExceptionHandler.h"
#include "net/gameserver/VersionExceptionHandler.h"
#include "net/gameserver/api/Announces.h"
#include "net/gameserver/api/Battles.h"
#include "net/gameserver/api/Versions.h"
#include "platform/http/UrlOrigin.h"
#include "net/models/EntityItemAcquireResult.h"
#include "net/models/ResponseStorageExtract.h"
#include "net/models/EntityAppVersion.h"
#include "net/models/EntityEfficacyPeriod.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityUserDeckCapacity.h"
#include "net/models/EntityUserFriendParam.h"
#include "net/models/EntityUserPrivate.h"
#include "net/models/EntityUserProfile.h"
#include "net/models/EntityUserRank.h"
#include "net/models/EntityUserWeapon.h"
#include "net/models/EntityUserWeaponCapacity.h"
#include "net/services/NetServices.h"
#include "net/transport/ClientFactory.h"
#include "platform/http/HttpClient.h"

namespace Ostrel::Network {
namespace {

using Core = ApiCore::Api<>;
using Services::CommonDialogueSoundType;
using Services::CommonDialogueType;
using Services::NetServices;

struct UtilityState {
  std::shared_ptr<ApiCore::IHttpClient> client;
  bool goingToTitle = false;
};

// The state is made on first use, which avoids any dependence on static initialisation order. The
// reset assigns a new value to the same object, so a reference from S() stays valid, but its
// contents go back to no client and no return under way.
UtilityState& S() {
  static UtilityState state;
  // The transport client is an engine object: a world reset takes it, so the adapter goes too.
  static engine::ResetHookRegistration reset([] { state = UtilityState(); });
  return state;
}

using platform::http::SplitUrl;
using platform::http::UrlOrigin;

std::string Lower(std::string_view text) { return platform::http::AsciiLower(text); }

// Without an application environment the answer is false, so the stricter rules apply: https only,
// and no debug user.
bool IsDevelopmentBuild() {
  const app::ApplicationEnvironment* environment = app::ApplicationEnvironment::Instance();
  return environment && environment->IsDevelopmentBuild;
}

// The hosts a version reply may send the client to: the build's own server, the hosts the
// build environment lists and the document host of the deployment settings.
std::vector<std::string> AllowedHosts() {
  std::vector<std::string> hosts;
  const app::ApplicationEnvironment* environment = app::ApplicationEnvironment::Instance();
  if (environment && environment->GameServer) {
    if (auto own = SplitUrl(environment->GameServer->ApiUrl)) hosts.push_back(own->host);
    // Listed hosts are lower-cased because IsAcceptableAddress compares whole host strings
    // exactly. An entry does not admit its subdomains; each needs an entry of its own.
    for (const std::string& host : environment->GameServer->AllowedHosts) hosts.push_back(Lower(host));
  }
  if (std::string documents = app::DeploymentSettings::Text("WebView", "documentHost"); !documents.empty())
    hosts.push_back(Lower(documents));
  return hosts;
}

// A server-supplied address the client may use: https (http too in development builds) on an
// allowed host.
bool IsAcceptableAddress(std::string_view url, const std::vector<std::string>& allowedHosts, std::string_view what) {
  std::optional<UrlOrigin> parts = SplitUrl(url);
  const bool schemeOk =
      parts && (parts->scheme == "https" || (parts->scheme == "http" && IsDevelopmentBuild()));
  if (schemeOk && std::find(allowedHosts.begin(), allowedHosts.end(), parts->host) != allowedHosts.end()) return true;
  engine::Debug::LogError("version check: refused " + std::string(what) + " \"" + std::string(url) + "\"");
  return false;
}

void OpenNetworkLoading() {
  if (Services::ILoadingOverlay* overlay = NetServices::LoadingOverlay())
    overlay->OpenLoading(Services::LoadingStatus::SHOW_NETWORK);
}

void CloseNetworkLoading() {
  if (Services::ILoadingOverlay* overlay = NetServices::LoadingOverlay())
    overlay->CloseLoading(Services::LoadingStatus::SHOW_NETWORK);
}

// Handed over as a function, so that the time is read when the framework asks for it and is not
// frozen at Setup.
std::pair<std::string, std::string> RequestTimeEntry() { return {"request_time", ApiUtility::RequestTime()}; }

}  // namespace

// Running this again puts the base address back to apiUrl, undoing the one a version reply
// applied, so a version check has to follow before the reply's server is used again.
void ApiUtility::Setup(const std::string& apiUrl, const std::string& protocolVersion) {
  Core::SetBaseURL(apiUrl);
  Core::SetDefaultTimeout(kTimeoutSeconds);
  ApiCore::StringTable& headers = Core::CommonHeaders();
  headers.Set(kPlatformHeader, GetPlatformName());
  headers.Set(kDeviceModelHeader, engine::SystemInfo::DeviceModel());
  headers.Set(kOsVersionHeader, engine::SystemInfo::OperatingSystem());
  Core::CommonForm()["proto_ver"] = protocolVersion;
  SetupClient();
  SetupFilters();
  SetupExceptionHandlers();
  SetupResumeActions();
  SetupCaching();
  Core::SetRequestTimeProvider(&RequestTimeEntry);
  // Replacing (not adding) the callbacks keeps repeated set-ups from stacking them.
  Core::SetOnStartConnection(&OpenNetworkLoading);
  Core::SetOnFinishConnection(&CloseNetworkLoading);
}

void ApiUtility::SetupClient() {
  UtilityState& state = S();
  // An existing client is kept, including one stored by SetClient beforehand; the factory is asked
  // only while there is none. If it yields null, nothing is passed on and the next SetupClient
  // tries again.
  if (!state.client) {
    if (VyWeb::IClient* transport = VyWeb::ClientFactory::Create())
      state.client = std::make_shared<ApiCore::Clients::VyWebClient>(transport);
  }
  // Cookies are dropped on each set-up, even when the client itself is reused, so a repeated Setup
  // does not carry the earlier ones over.
  platform::HttpClient::Shared().ResetCookies();
  if (state.client) Core::SetClient(state.client);
}

void ApiUtility::SetupExceptionHandlers() {
  // Order matters: narrow handlers go before broad ones. AnyExceptionHandler accepts every
  // exception, so a handler added after it would never get its turn, and the not-reachable,
  // time-out and version handlers need to come before the general client and server ones.
  Core::ClearExceptionHandlers();
  Core::AddExceptionHandler<ExceptionHandlers::NotReachableExceptionHandler>();
  Core::AddExceptionHandler<ExceptionHandlers::ResponseTimeoutExceptionHandler>();
  Core::AddExceptionHandler<ExceptionHandlers::VersionExceptionHandler>();
  Core::AddExceptionHandler<ExceptionHandlers::AnyClientExceptionHandler>();
  Core::AddExceptionHandler<ExceptionHandlers::AnyServerExceptionHandler>();
  Core::AddExceptionHandler<ExceptionHandlers::AnyExceptionHandler>();
}

void ApiUtility::SetupCaching() {
  Core::ClearCache();
  // Kept as their calls' last replies, which their screens read back.
  Core::SetCaching(typeid(Api::Battles::Supporters), true);
  Core::SetCaching(typeid(Api::Announces::List), true);
  for (const std::type_info* kind :
       {&typeid(Models::EntityUser), &typeid(Models::EntityUserPrivate), &typeid(Models::EntityUserProfile),
        &typeid(Models::EntityUserRank), &typeid(Models::EntityUserCost), &typeid(Models::EntityUserCoin),
        &typeid(Models::EntityUserCurrency), &typeid(Models::EntityUserFriendParam),
        &typeid(Models::EntityUserWeaponCapacity), &typeid(Models::EntityUserDeckCapacity),
        &typeid(Models::EntityUserCharacter), &typeid(Models::EntityUserBuddy), &typeid(Models::EntityUserWeapon),
        &typeid(Models::EntityItemAcquireResult), &typeid(Models::ResponseStorageExtract),
        &typeid(Models::EntityEfficacyPeriod)}) {
    Core::SetCaching(*kind, true);
  }
}

std::string ApiUtility::RequestTime() {
  const platform::DateTime now = app::TimeManager::UtcNow();
  char text[32];
  // Each part is padded with zeros, so hour 7 becomes 07. A four-digit year gives 19 characters,
  // which fit the buffer with room to spare.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                now.Minute(), now.Second());
  return text;
}

const std::shared_ptr<ApiCore::IHttpClient>& ApiUtility::client() { return S().client; }

// Only stores the client; the framework gets it at the next SetupClient, which Setup runs. Storing
// null makes that call ask the factory for a new one.
void ApiUtility::SetClient(std::shared_ptr<ApiCore::IHttpClient> client) { S().client = std::move(client); }

void ApiUtility::SetCustomToken(const std::string& token) { Core::CommonHeaders().Set(kCustomTokenHeader, token); }

// --- version check ----------------------------------------------------------------------------

engine::Routine ApiUtility::CheckVersions(std::function<void(bool)> callback) {
  // The call lives in this frame: stopping the routine disposes of it.
  Api::Versions::Info call;
  co_await call;
  // Stays false unless each stage passes: the call itself, the status inside its reply, the
  // presence of a target version and the address checks. The callback runs on failure too, so a
  // waiting caller gets an answer.
  bool ok = false;
  if (call.IsSuccess()) {
    const auto& reply = call.GetResponseData();
    if (reply && reply->IsSuccess()) {
      if (reply->message && reply->message->target_version) {
        ok = ApplyTargetVersion(*reply->message->target_version);
      } else {
        engine::Debug::LogError("version check: the reply names no target version");
      }
    }
  }
  if (callback) callback(ok);
}

bool ApiUtility::ApplyTargetVersion(const Models::EntityAppVersion& target) {
  // Check every address before applying any, so a refused reply leaves nothing half applied.
  const std::vector<std::string> hosts = AllowedHosts();
  if (!IsAcceptableAddress(target.api_url, hosts, "api_url")) return false;
  if (!target.asset_url.empty() && !IsAcceptableAddress(target.asset_url, hosts, "asset_url")) return false;
  if (!target.tos_url.empty() && !IsAcceptableAddress(target.tos_url, hosts, "tos_url")) return false;
  if (!target.privacy_url.empty() && !IsAcceptableAddress(target.privacy_url, hosts, "privacy_url")) return false;
  if (!target.document_url.empty() && !IsAcceptableAddress(target.document_url, hosts, "document_url")) return false;

  Core::SetBaseURL(target.api_url);
  // No separator is put between address and version, so asset_url must bring its own trailing
  // slash: a path ending in assets/ with version 12 becomes assets/12/. An empty asset_url keeps
  // the present source, while asset_ver is put in the common form either way.
  if (!target.asset_url.empty())
    AssetBundles::AssetBundleManager::SetSourceAssetBundleURL(target.asset_url + target.asset_ver + "/");
  Core::CommonForm()["asset_ver"] = target.asset_ver;
  // The store link is only ever opened when it is https or the store's scheme.
  const std::string_view update = IsOpenableUpdateUrl(target.update_url) ? std::string_view(target.update_url) : "";
  GameDefine::GAMEDEFINE::ApplyDocumentLinks(target.tos_url, target.privacy_url, target.document_url,
                                             target.help_ver, update);
  return true;
}

// Plain http is refused here even in development builds, unlike in IsAcceptableAddress. A failing
// link does not make ApplyTargetVersion return false; the other values are still applied.
bool ApiUtility::IsOpenableUpdateUrl(std::string_view url) {
  std::optional<UrlOrigin> parts = SplitUrl(url);
  return parts && (parts->scheme == "https" || parts->scheme == "market");
}

// --- dialogs and the return to the title ------------------------------------------------------

std::string ApiUtility::Text(std::string_view label) {
  if (!foundation::ComponentSingleton<app::GameTextManager>::IsExist()) return std::string(label);
  return app::GameTextManager::Instance()->GetText(label);
}

bool ApiUtility::TextExists(std::string_view label) {
  return foundation::ComponentSingleton<app::GameTextManager>::IsExist() && app::GameTextManager::Instance()->IsTextExist(label);
}

void ApiUtility::GotoTitleByError(std::int32_t errorCode) {
  // The code picks its own label: 10130101 looks up e_title_10130101. TextExists is asked first
  // because Text hands back the label itself for a missing one, and the player would see it;
  // e_title_return covers codes without a text of their own.
  const std::string codeLabel = "e_title_" + std::to_string(errorCode);
  GotoTitleByError(Text("e_error_dialog_title"), TextExists(codeLabel) ? Text(codeLabel) : Text("e_title_return"));
}

bool ApiUtility::GotoTitleByError(const std::string& title, const std::string& message, int messageFontSize) {
  Services::ICommonDialogue* dialogue = NetServices::CommonDialogue();
  if (!dialogue) return false;
  return dialogue->CreateWithFontSize(
      CommonDialogueType::SomeButtons, title, message, [](int) { StartReturnToTitle(); }, CommonDialogueSoundType::ERROR,
      {"c_gototitle"}, messageFontSize);
}

bool ApiUtility::IsGoingToTitle() { return S().goingToTitle; }

void ApiUtility::StartReturnToTitle() {
  // The routine runs on the lobby manager's host. Without one there is nothing to drive it, so the
  // request is logged and dropped.
  Services::ILobbyManager* lobby = NetServices::LobbyManager();
  engine::Behaviour* host = lobby ? lobby->RoutineHost() : nullptr;
  if (!host) {
    engine::Debug::LogWarning("return to the title asked for without a lobby manager");
    return;
  }
  host->StartRoutine(ReturnToTitleRoutine());
}

engine::Routine ApiUtility::ReturnToTitleRoutine() {
  UtilityState& state = S();
  // This exit comes before mark exists, so a second return ends without clearing the flag that the
  // first one still needs. Two error dialogs pressed in a row thus lead to one return.
  if (state.goingToTitle) co_return;
  state.goingToTitle = true;
  // Cleared however the routine ends: a host destroyed on the way must not block every later
  // return.
  struct Mark {
    ~Mark() { S().goingToTitle = false; }
  } mark;
  if (!app::ServiceSlot<app::IWindowStack>::Get()) co_return;
  app::InputController::ForceEnable();
  if (Services::ILobbyManager* lobby = NetServices::LobbyManager()) lobby->SetGlobalBackButtonDisabled(false);
  if (app::IWindowStack* windows = app::ServiceSlot<app::IWindowStack>::Get()) windows->CloseAll();
  // Windows may take some frames to close, so the routine looks again each frame until none
  // exists. The stack is fetched anew each time because it may disappear between frames, and a
  // pointer kept across the wait could dangle.
  while (true) {
    app::IWindowStack* windows = app::ServiceSlot<app::IWindowStack>::Get();
    if (!windows || !windows->IsWindowExist()) break;
    co_await engine::WaitForNextFrame{};
  }
  if (Services::ILobbyManager* lobby = NetServices::LobbyManager()) lobby->ReturnToTitle();
}

// --- developer switch -------------------------------------------------------------------------

void ApiUtility::EnableDebugUserId(const std::string& id) {
  // An empty id is ignored and does not switch the user back; DisableDebugUserId does that.
  if (id.empty()) return;
  // Signing in as another user is a developer tool: never in a release build.
  if (!IsDevelopmentBuild()) {
    engine::Debug::LogWarning("debug user switch refused outside a development build");
    return;
  }
  // The parameters are copied, changed and set as a whole, which keeps the other entries. A value
  // that is not an object cannot hold keys, so it is replaced by an empty object first.
  ApiCore::Object parameters = Core::CommonQueryParameters();
  if (!parameters.is_object()) parameters = ApiCore::Object::object();
  parameters[kDebugUserIdParameter] = id;
  Core::SetCommonQueryParameters(std::move(parameters));
}

bool ApiUtility::DebugUserIdEnabled() {
  const ApiCore::Object& parameters = Core::CommonQueryParameters();
  return parameters.is_object() && parameters.contains(kDebugUserIdParameter);
}

void ApiUtility::DisableDebugUserId() {
  ApiCore::Object parameters = Core::CommonQueryParameters();
  if (!parameters.is_object() || !parameters.contains(kDebugUserIdParameter)) return;
  parameters.erase(kDebugUserIdParameter);
  Core::SetCommonQueryParameters(std::move(parameters));
}

}  // namespace Ostrel::Network
