#include <any>

#include "net/apicore/Api.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/ResumeAction.h"
#include "net/gameserver/api/versions/Info.h"

namespace Ostrel::Network {

// The call table fills this with every call's entry; a call without one uses
// ManualRetryOrCancelToTitle.
void ApiUtility::SetupResumeActions() {
  using ExceptionHandlers::ResumeAction;
  ApiCore::Api<>::ClearResumeActions();
  ApiCore::Api<>::SetResumeAction(typeid(Api::Versions::Info), std::any(ResumeAction::ForceRetry));
}

}  // namespace Ostrel::Network
