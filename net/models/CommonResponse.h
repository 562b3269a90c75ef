#pragma once
#include <cstdint>
#include <memory>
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
