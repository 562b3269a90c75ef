#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "net/apicore/Api.h"
#include "net/apicore/ApiModel.h"
#include "net/models/EntityEmergencyMessage.h"
#include "net/models/EntityMaintenance.h"
#include "platform/Fields.h"

namespace Ostrel::Network::Models {

// The envelope of every reply: CommonResponse<> holds the envelope members, CommonResponse<T>
// adds the call's reply model as `message` (for the plain object type the message is kept as
// the value it is).
template <class... T>
class CommonResponse;

template <>
class CommonResponse<> : public ApiCore::ApiModel {
 public:
  std::int32_t error_code = 0;
  std::shared_ptr<EntityEmergencyMessage> emergency_message;
  std::shared_ptr<EntityMaintenance> maintenance;

  bool IsSuccess() const { return error_code == 0; }
  // The `error_message` of the reply's message; empty when there is none.
  virtual std::string MessageErrorMessage() const { return {}; }

  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("error_code", &CommonResponse::error_code),
                           platform::Field("emergency_message", &CommonResponse::emergency_message),
                           platform::Field("maintenance", &CommonResponse::maintenance));
  }
};

template <class T>
class CommonResponse<T> : public CommonResponse<> {
 public:
  using MessageType = std::conditional_t<std::is_same_v<T, ApiCore::Object>, ApiCore::Object, std::shared_ptr<T>>;
  MessageType message{};

  std::string MessageErrorMessage() const override {
    if constexpr (std::is_same_v<T, ApiCore::Object>) {
      if (message.is_object()) {
        auto it = message.find("error_message");
        if (it != message.end() && it->is_string()) return it->template get<std::string>();
      }
      return {};
    } else if constexpr (requires(const T& m) { m.error_message; }) {
      return message ? std::string(message->error_message) : std::string();
    } else {
      return {};
    }
  }

  static constexpr auto Fields() {
    return std::tuple_cat(CommonResponse<>::Fields(), std::make_tuple(platform::Field("message", &CommonResponse::message)));
  }
};

}  // namespace Ostrel::Network::Models

namespace ApiCore {
// The calls without a typed reply may answer with an empty body.
template <>
inline constexpr bool IsBareResponse<Ostrel::Network::Models::CommonResponse<Object>> = true;
}  // namespace ApiCore
