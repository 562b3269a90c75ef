/*
 * Turns an error code or error text in any reply into a thrown exception chosen by the code; a
 * reply with neither, or one that is no common envelope, passes with false.
 */
#include "net/gameserver/filters/ErrorCodeCheckFilter.h"

#include <memory>
#include <string>

#include "app/GameDefine.h"
#include "net/apicore/ApiBase.h"
#include "net/gameserver/ApiErrorCode.h"
#include "net/gameserver/AppVersionException.h"
#include "net/gameserver/AssetVersionException.h"
#include "net/gameserver/GotoTitleByErrorException.h"
#include "net/gameserver/MaintenanceErrorException.h"
#include "net/models/CommonResponse.h"

namespace Ostrel::Network::Filters::Common {

bool ErrorCodeCheckFilter::OnBaseResponse(ApiCore::IApi& api, const ApiCore::ModelRef& response) {
  const auto envelope = response.As<Models::CommonResponse<>>();
  if (!envelope) return false;
  const std::int32_t code = envelope->error_code;
  const std::string text = envelope->MessageErrorMessage();
  // Both must be clear: code 0 with a non-empty text still goes on to the switch and throws.
  if (code == 0 && text.empty()) return false;

  switch (static_cast<ApiErrorCode>(code)) {
    case ApiErrorCode::OldAppVersion:
      // The state has to be set before the throw, which ends this hook; a call that is not an
      // ApiBase skips it.
      if (auto* call = dynamic_cast<ApiCore::ApiBase*>(&api)) call->SetRequestState(ApiCore::RequestInterruptedState::Interrupted);
      throw Exceptions::AppVersionException(api, text, GameDefine::GAMEDEFINE::URL_APP_STORE);
    case ApiErrorCode::OldAssetVersion:
      throw Exceptions::AssetVersionException(api, text);
    // Both codes share one exception, which also receives the code and the envelope's maintenance
    // data.
    case ApiErrorCode::Maintenance:
    case ApiErrorCode::MaintenancePartial:
      throw Exceptions::MaintenanceErrorException(api, text, code, envelope->maintenance);
    default:
      throw Exceptions::GotoTitleByErrorException(api, text, code);
  }
}

}  // namespace Ostrel::Network::Filters::Common
