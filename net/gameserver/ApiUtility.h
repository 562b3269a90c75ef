#pragma once
// The game-server client over the request framework: Setup configures the framework (base
// address, time-out, common headers and form, client, filters, exception handlers, resume
// actions, caching, request time, loading overlay), CheckVersions runs the version check that
// fixes the server, asset and document addresses, and GotoTitleByError shows the dialogs that
// send the player back to the title.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "net/apicore/IHttpClient.h"

namespace Ostrel::Network::Models {
class EntityAppVersion;
}

namespace Ostrel::Network {

class ApiUtility {
 public:
  static constexpr const char* kPlatformHeader = "X-oXa-Application-Platform";
  static constexpr const char* kDeviceModelHeader = "X-oXa-Application-Device-Model";
  static constexpr const char* kOsVersionHeader = "X-oXa-Application-Os-Version";
  static constexpr const char* kCustomTokenHeader = "X-App-Custom-Token";
  static constexpr const char* kServerTimeHeader = "X-App-Time";
  static constexpr double kTimeoutSeconds = 30.0;
  static constexpr const char* kDebugUserIdParameter = "message[debug_user_id]";

  // Configures the framework; repeatable (filters, handlers, resume actions and cache are
  // rebuilt; the token and asset_ver stay until a reply or a version check replaces them).
  static void Setup(const std::string& apiUrl, const std::string& protocolVersion);
  static void SetupClient();
  static void SetupFilters();
  static void SetupExceptionHandlers();
  // Registers the per-call resume actions (ApiUtilityResumeActions.cpp).
  static void SetupResumeActions();
  static void SetupCaching();

  // Runs the version check and reports true when its addresses were applied, false otherwise.
  static engine::Routine CheckVersions(std::function<void(bool)> callback);
  // Applies a successful version reply's target version; false (nothing applied) when an
  // address in it is not acceptable for this build.
  static bool ApplyTargetVersion(const Models::EntityAppVersion& target);

  static std::string GetPlatformName() { return "google"; }
  // "yyyy-MM-ddTHH:mm:ss" of the game clock's UTC now.
  static std::string RequestTime();

  static const std::shared_ptr<ApiCore::IHttpClient>& client();
  static void SetClient(std::shared_ptr<ApiCore::IHttpClient> client);

  // Stores a token received from the server and sends it with every later call (an empty
  // token is sent empty).
  static void SetCustomToken(const std::string& token);

  // Shows the dialog that returns to the title for a server error code.
  static void GotoTitleByError(std::int32_t errorCode);
  // The same with the given texts; false when no dialog could be shown.
  static bool GotoTitleByError(const std::string& title, const std::string& message, int messageFontSize = 0);
  // Starts the return to the title on the lobby manager (one at a time).
  static void StartReturnToTitle();
  static bool IsGoingToTitle();

  // Whether a server-supplied update address may be opened: https, or the store's scheme.
  static bool IsOpenableUpdateUrl(std::string_view url);

  // Developer switch of the signed-in user; development builds only.
  static void EnableDebugUserId(const std::string& id);
  static bool DebugUserIdEnabled();
  static void DisableDebugUserId();

  // The label's text (the label itself when missing), and whether it exists.
  static std::string Text(std::string_view label);
  static bool TextExists(std::string_view label);

 private:
  static engine::Routine ReturnToTitleRoutine();
};

}  // namespace Ostrel::Network
