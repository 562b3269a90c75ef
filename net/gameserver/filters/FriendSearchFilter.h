#pragma once
#include <array>
#include <cstdint>

#include "net/apicore/ApiFilter.h"
#include "net/gameserver/ApiErrorCode.h"
#include "net/gameserver/api/Friends.h"

namespace Ostrel::Network::Filters::Friend {

// A search that finds nobody, or a player still in the tutorial, is the screen's to explain.
class FriendSearchFilter : public ApiCore::ApiFilter<Api::Friends::SearchId, Api::Friends::Requests::SearchId,
                                                     Models::CommonResponse<Models::ResponseFriendSearchId>> {
 public:
  static constexpr std::array<ApiErrorCode, 2> HandlingErrorCodeList{ApiErrorCode::SearchedNoUser,
                                                                     ApiErrorCode::SearchedTutorialUser};
  bool OnResponse(ApiCore::IApi& api,
                  const std::shared_ptr<Models::CommonResponse<Models::ResponseFriendSearchId>>& response) override;
};

}  // namespace Ostrel::Network::Filters::Friend
