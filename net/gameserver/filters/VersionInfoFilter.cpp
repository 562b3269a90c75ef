/*
 * Turns the outcome of a version request into an exception, a dialog or a direct state change on
 * the call. OnResponse first settles on one error code, then throws for the three version
 * failures. For other codes it prepares dialog texts and lets the resume action chosen for the
 * call's type decide how the call continues. The dialog answers later through a callback, so the
 * call's state is the link between the player's choice and the waiting request. A reply without an
 * error returns false and leaves the call untouched.
 */
#include "net/gameserver/filters/VersionInfoFilter.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "net/apicore/ApiBase.h"
#include "net/apicore/ApiRef.h"
#include "net/gameserver/ApiErrorCode.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/AppVersionException.h"
#include "net/gameserver/ConnectionRecovery.h"
#include "net/gameserver/MaintenanceMessage.h"
#include "net/gameserver/ProtocolVersionException.h"
#include "net/gameserver/ResumeAction.h"
#include "net/gameserver/UnknownVersionException.h"
#include "net/services/NetServices.h"

namespace Ostrel::Network::Filters::Versions {
namespace {

using ApiCore::RequestInterruptedState;
using ExceptionHandlers::ResumeAction;
using Services::CommonDialogueSoundType;
using Services::CommonDialogueType;

// Does nothing when the reference no longer yields a call. The dialog callbacks depend on this,
// because they can run long after OnResponse has returned.
void SetState(const ApiCore::ApiRef& call, RequestInterruptedState state) {
  if (ApiCore::ApiBase* live = call.Get()) live->SetRequestState(state);
}

constexpr std::int32_t Code(ApiErrorCode code) { return static_cast<std::int32_t>(code); }

}  // namespace

bool VersionInfoFilter::OnResponse(ApiCore::IApi& api,
                                   const std::shared_ptr<Models::CommonResponse<Models::ResponseVersionInfo>>& response) {
  if (!response) return false;
  const ApiCore::ApiRef call = ApiCore::ApiRef::Of(api);
  const Models::ResponseVersionInfo* reply = response->message.get();
  // A non-zero error_code wins, and the textual status is read only when error_code is 0.
  if (response->error_code == 0) {
    const std::string status = reply ? reply->status_code : std::string();
    std::int32_t value = 0;
    if (!status.empty()) {
      // The whole text must be a number: "12" gives 12, while "12x" parses as 12 but stops before
      // the x, so the end check resets it to 0. A number too large for 32 bits fails through the
      // error value.
      auto [end, error] = std::from_chars(status.data(), status.data() + status.size(), value);
      // Only a number names a status; anything else reads as none, as an absent text does.
      if (error != std::errc() || end != status.data() + status.size()) {
        engine::Debug::LogError("VersionInfo: unreadable status_code");
        value = 0;
      }
    }
    if (value == 0) return false;
    // The status is written back into the shared response, so whoever reads error_code afterwards
    // sees it too. With error_code 0 and status "12", the code handled below is 12.
    response->error_code = value;
  }
  const std::int32_t code = response->error_code;
  const std::string message = reply ? reply->error_message : std::string();

  if (code == Code(ApiErrorCode::NotSupportedVersionError)) {
    // The state has to be set before the throw, since nothing after it in this method runs. The
    // next two version failures keep the same order.
    SetState(call, RequestInterruptedState::Interrupted);
    throw Exceptions::ProtocolVersionException(api, message);
  }
  if (code == Code(ApiErrorCode::OldAppVersion)) {
    SetState(call, RequestInterruptedState::Interrupted);
    // The update address comes from an optional part of the reply; without it the exception
    // carries an empty string.
    const bool hasTarget = reply && reply->target_version;
    throw Exceptions::AppVersionException(api, message, hasTarget ? reply->target_version->update_url : std::string());
  }
  if (code == Code(ApiErrorCode::UnknownVersion)) {
    SetState(call, RequestInterruptedState::Interrupted);
    throw Exceptions::UnknownVersionException(api, message);
  }

  std::string title;
  std::string text;
  std::vector<std::string> buttons;
  int fontSize = 30;
  if (code == Code(ApiErrorCode::TooLargeTimeGap)) {
    title = ApiUtility::Text("e_toolarge_timegap_title");
    text = ApiUtility::Text("e_toolarge_timegap_message");
    // The order matters: the callback for manual retry below treats index 1, the second button, as
    // retry and every other index as cancel.
    buttons = {ApiUtility::Text("c_cancel"), ApiUtility::Text("c_retry")};
  } else if (code == Code(ApiErrorCode::Maintenance) || code == Code(ApiErrorCode::MaintenancePartial)) {
    buttons = {ApiUtility::Text("c_cancel"), ApiUtility::Text("c_retry")};
    // With maintenance details the text is formatted from them and shown at size 20 instead of 30.
    // Without them the dialog has a fixed title and an empty text.
    if (response->maintenance) {
      title = response->maintenance->title;
      text = MaintenanceMessage::Format(*response->maintenance);
      fontSize = 20;
    } else {
      title = ApiUtility::Text("e_maintenance_now");
    }
  } else {
    // Any other code leaves the button list empty, which the switch below uses to pick a standard
    // dialog type instead of custom buttons.
    title = ApiUtility::Text("e_title_return_title");
    engine::Debug::LogError("VersionInfoで未対策エラーコード : " + std::to_string(code));
  }

  const auto* base = dynamic_cast<const ApiCore::ApiBase*>(&api);
  // Dereferencing inside typeid gives the type of the concrete call, not ApiBase. A call that is
  // not an ApiBase is passed as null.
  const ResumeAction action = ExceptionHandlers::ConnectionRecovery::ActionFor(base ? &typeid(*base) : nullptr);
  CommonDialogueType type = CommonDialogueType::OK;
  std::function<void(int)> pressed;
  switch (action) {
    case ResumeAction::Alert:
      SetState(call, RequestInterruptedState::Interrupted);
      // An alert offers no choice, so the prepared buttons are dropped, the type stays OK and any
      // press cancels the call.
      buttons.clear();
      pressed = [call](int) { SetState(call, RequestInterruptedState::Cancel); };
      break;
    case ResumeAction::ManualRetry:
    case ResumeAction::ManualRetryOrCancelToTitle:
      SetState(call, RequestInterruptedState::Interrupted);
      type = buttons.empty() ? CommonDialogueType::YesNo : CommonDialogueType::SomeButtons;
      pressed = [call](int index) {
        SetState(call, index == 1 ? RequestInterruptedState::Retry : RequestInterruptedState::Cancel);
      };
      break;
    case ResumeAction::ForceRetry:
      SetState(call, RequestInterruptedState::Interrupted);
      // Cancel is removed, leaving one retry button. With no prepared buttons the OK type stays,
      // and pressing it retries as well.
      if (!buttons.empty()) {
        buttons = {ApiUtility::Text("c_retry")};
        type = CommonDialogueType::SomeButtons;
      }
      pressed = [call](int) { SetState(call, RequestInterruptedState::Retry); };
      break;
    case ResumeAction::AutoRetry:
      // The automatic actions settle the state at once and return before the dialog is created, so
      // the prepared texts go unused.
      SetState(call, RequestInterruptedState::Retry);
      return true;
    case ResumeAction::AutoCancel:
    default:
      SetState(call, RequestInterruptedState::Cancel);
      return true;
  }
  Services::ICommonDialogue* dialogue = Services::NetServices::CommonDialogue();
  // A dialog that cannot be shown would hold the call for ever.
  if (!dialogue || !dialogue->CreateWithFontSize(type, title, text, std::move(pressed), CommonDialogueSoundType::ERROR,
                                                 buttons, fontSize)) {
    SetState(call, RequestInterruptedState::Cancel);
  }
  return true;
}

}  // namespace Ostrel::Network::Filters::Versions
