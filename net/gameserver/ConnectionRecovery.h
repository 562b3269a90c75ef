#pragma once
#include <typeinfo>

#include "net/apicore/ApiRef.h"
#include "net/gameserver/ResumeAction.h"
#include "net/services/ICommonDialogue.h"

namespace Ostrel::Network::ExceptionHandlers {

// What the connection handlers share: the call type's resume action decides between a
// dialog that retries, cancels or returns to the title, and an answer without a dialog.
class ConnectionRecovery {
 public:
  // The action registered for the call class, else ManualRetryOrCancelToTitle.
  static ResumeAction ActionFor(const std::type_info* apiType);
  // Holds, retries or cancels the call as the action says; true when the failure counts as
  // handled.
  static bool Resume(const ApiCore::ApiRef& call, ResumeAction action, Services::CommonDialogueSoundType sound);
};

}  // namespace Ostrel::Network::ExceptionHandlers
