/*
 * Decides what happens to a call whose connection was lost or timed out, and carries it out by
 * moving the call between request states. ActionFor looks up the registered action; Resume then
 * either sets Retry or Cancel directly, or holds the call as Interrupted until the player answers
 * a dialog.
 */
#include "net/gameserver/ConnectionRecovery.h"

#include <any>

#include "app/InputController.h"
#include "net/apicore/Api.h"
#include "net/gameserver/ApiUtility.h"
#include "net/services/NetServices.h"

namespace Ostrel::Network::ExceptionHandlers {
namespace {

using ApiCore::RequestInterruptedState;
using Services::CommonDialogueSoundType;
using Services::CommonDialogueType;
using Services::NetServices;

// A dialog can outlast its call, so the callbacks keep an ApiRef and not a pointer; when Get gives
// null, the press has no effect on the call.
void SetState(const ApiCore::ApiRef& call, RequestInterruptedState state) {
  if (ApiCore::ApiBase* live = call.Get()) live->SetRequestState(state);
}

// A held call whose dialog cannot be shown would wait for ever: it is cancelled instead.
void Show(const ApiCore::ApiRef& call, CommonDialogueType type, const char* label, CommonDialogueSoundType sound,
          std::function<void(int)> pressed) {
  Services::ICommonDialogue* dialogue = NetServices::CommonDialogue();
  if (dialogue && dialogue->Create(type, ApiUtility::Text(label), "", std::move(pressed), sound, {})) return;
  SetState(call, RequestInterruptedState::Cancel);
}

constexpr int kYes = 1;

}  // namespace

// Default stands for no type, no entry or an entry that holds another type. Resume leaves the
// call's state as it is for Default, so the caller has to pick a real action first.
ResumeAction ConnectionRecovery::ActionFor(const std::type_info* apiType) {
  if (!apiType) return ResumeAction::Default;
  const std::any* held = ApiCore::Api<>::GetResumeAction(*apiType);
  const auto* action = held ? std::any_cast<ResumeAction>(held) : nullptr;
  return action ? *action : ResumeAction::Default;
}

bool ConnectionRecovery::Resume(const ApiCore::ApiRef& call, ResumeAction action, CommonDialogueSoundType sound) {
  app::InputController::ForceReset();
  switch (action) {
    case ResumeAction::Alert:
      // Interrupted must be set before Show: when no dialog comes up, Show sets Cancel, and
      // setting Interrupted afterwards would overwrite that and leave the call held.
      SetState(call, RequestInterruptedState::Interrupted);
      Show(call, CommonDialogueType::OK, "e_connection_error", sound,
           [call](int) { SetState(call, RequestInterruptedState::Cancel); });
      break;
    case ResumeAction::ManualRetry:
      SetState(call, RequestInterruptedState::Interrupted);
      Show(call, CommonDialogueType::YesNo, "e_connection_error_manualretry", sound, [call](int pressed) {
        // Only 1 counts as yes; another value, such as 0, cancels.
        SetState(call, pressed == kYes ? RequestInterruptedState::Retry : RequestInterruptedState::Cancel);
      });
      break;
    case ResumeAction::ManualRetryOrCancelToTitle:
      SetState(call, RequestInterruptedState::Interrupted);
      Show(call, CommonDialogueType::YesNo, "e_connection_error_manualretry", sound, [call, sound](int pressed) {
        if (pressed == kYes) {
          SetState(call, RequestInterruptedState::Retry);
          return;
        }
        // The call stays Interrupted while this second dialog is open, and is cancelled before the
        // lobby manager is asked to return to the title.
        Show(call, CommonDialogueType::Close, "e_title_return_text", sound, [call](int) {
          SetState(call, RequestInterruptedState::Cancel);
          if (Services::ILobbyManager* lobby = NetServices::LobbyManager()) lobby->ReturnToTitle();
        });
      });
      break;
    case ResumeAction::ForceRetry:
      SetState(call, RequestInterruptedState::Interrupted);
      Show(call, CommonDialogueType::OK, "e_connection_error_forceretry", sound,
           [call](int) { SetState(call, RequestInterruptedState::Retry); });
      break;
    case ResumeAction::AutoRetry:
      SetState(call, RequestInterruptedState::Retry);
      break;
    case ResumeAction::AutoCancel:
      SetState(call, RequestInterruptedState::Cancel);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace Ostrel::Network::ExceptionHandlers
