#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"

namespace Ostrel::Network::Models {

// The reply of users/chat_token. A chat token.
class ResponseUserChatToken : public WireModel<ResponseUserChatToken> {
 public:
  std::string token;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("token", &ResponseUserChatToken::token));
  }
};

}  // namespace Ostrel::Network::Models
