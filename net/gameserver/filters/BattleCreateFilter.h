#pragma once
#include <array>
#include <cstdint>

#include "net/apicore/ApiFilter.h"
#include "net/gameserver/ApiErrorCode.h"
#include "net/gameserver/api/Battles.h"

namespace Ostrel::Network::Filters::Battles {

// A battle the server refuses because its mission is over goes back to the screen as a code,
// not as a failure.
class BattleCreateFilter : public ApiCore::ApiFilter<Api::Battles::Create, Api::Battles::Requests::Create,
                                                     Models::CommonResponse<Models::ResponseBattleCreate>> {
 public:
  static constexpr std::array<ApiErrorCode, 2> HandlingErrorCodeList{ApiErrorCode::NotResultMission,
                                                                     ApiErrorCode::EndOrderMission};
  bool OnResponse(ApiCore::IApi& api,
                  const std::shared_ptr<Models::CommonResponse<Models::ResponseBattleCreate>>& response) override;
};

}  // namespace Ostrel::Network::Filters::Battles
