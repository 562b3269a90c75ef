#pragma once
#include <memory>
#include <optional>
#include <string>

#include "net/apicore/ApiFilter.h"
#include "net/models/CommonResponse.h"

namespace Ostrel::Network::Filters::Common {

// Every call: refuses to send without a network; every reply sets the game clock from the
// server's, echoes the token and removes the emergency banner once replies stop carrying it.
class AllFilter : public ApiCore::ApiFilter<ApiCore::Object, Models::CommonResponse<>> {
 public:
  static constexpr const char* kServerTimeHeader = "X-App-Time";
  static constexpr const char* kCustomTokenHeader = "X-App-Custom-Token";

  void OnRequest(ApiCore::IApi& api, const ApiCore::ModelRef& request) override;
  bool OnResponse(ApiCore::IApi& api, const std::shared_ptr<Models::CommonResponse<>>& response) override;

  // The last token received, if any.
  const std::optional<std::string>& token() const { return token_; }

 private:
  std::optional<std::string> token_;
};

}  // namespace Ostrel::Network::Filters::Common
