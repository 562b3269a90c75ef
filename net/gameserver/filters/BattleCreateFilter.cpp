/*
 * Claims a battle creation reply, by returning true, only when its error code is in the handled
 * list; other replies and a null one return false.
 */
#include "net/gameserver/filters/BattleCreateFilter.h"

#include <algorithm>

namespace Ostrel::Network::Filters::Battles {

bool BattleCreateFilter::OnResponse(ApiCore::IApi&,
                                    const std::shared_ptr<Models::CommonResponse<Models::ResponseBattleCreate>>& response) {
  if (!response) return false;
  return std::any_of(HandlingErrorCodeList.begin(), HandlingErrorCodeList.end(),
                     [&](ApiErrorCode code) { return static_cast<std::int32_t>(code) == response->error_code; });
}

}  // namespace Ostrel::Network::Filters::Battles
