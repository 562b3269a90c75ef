/*
 * Describes the two calls that raise a buddy's level and its skill level. Each has a form record
 * naming the buddy and what to spend, and a call class that moves the record into its base and
 * fixes the path and reply type. The replies differ, so the two calls are not interchangeable.
 */
#pragma once
// The game server's buddies calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseBuddyLevelUp.h"
#include "net/models/ResponseBuddySkillLevelUp.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Buddies {

// The request records; each call names its own as `Request`.
namespace Requests {

struct LevelUp {
  std::optional<std::string> buddy_id;
  // Optional, like use_exp, so an amount that was not given can be told apart from a given 0.
  std::optional<std::int32_t> use_fc;
  std::optional<std::int32_t> use_exp;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    // The wire keys wrap each name in message[...], so buddy_id travels as message[buddy_id].
    return std::make_tuple(
        Parameter("buddy_id", &LevelUp::buddy_id, {ParameterType::Form, "message[buddy_id]"}),
        Parameter("use_fc", &LevelUp::use_fc, {ParameterType::Form, "message[use_fc]"}),
        Parameter("use_exp", &LevelUp::use_exp, {ParameterType::Form, "message[use_exp]"}));
  }
};

struct SkillLevelUp {
  std::optional<std::string> buddy_id;
  // Not optional, unlike the amounts in LevelUp: if the caller leaves it alone, the request holds
  // 0.
  std::int32_t mst_item_grow_id = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("buddy_id", &SkillLevelUp::buddy_id, {ParameterType::Form, "message[buddy_id]"}),
        Parameter("mst_item_grow_id", &SkillLevelUp::mst_item_grow_id, {ParameterType::Form, "message[mst_item_grow_id]"}));
  }
};

}  // namespace Requests

// The base is named with the Requests:: record because LevelUp alone would mean the call itself.
class LevelUp : public ApiCore::Api<LevelUp, Requests::LevelUp, Models::CommonResponse<Models::ResponseBuddyLevelUp>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/buddies/level_up.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::LevelUp;
  explicit LevelUp(Request request) : Api(std::move(request)) {}
};

class SkillLevelUp : public ApiCore::Api<SkillLevelUp, Requests::SkillLevelUp, Models::CommonResponse<Models::ResponseBuddySkillLevelUp>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/buddies/skill_level_up.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::SkillLevelUp;
  // The record is moved, so the caller's strings are copied only if it passes a record it keeps.
  explicit SkillLevelUp(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Buddies
