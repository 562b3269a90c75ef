/*
 * Carries the player's counters and flags for one lottery beside a shared pointer to the lottery
 * itself. Fields() maps the flat members and the nested master to their wire keys, so one record
 * holds both the state and what it refers to.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityLottery.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The player's state of one lottery.
class EntityLotteryStatus : public WireModel<EntityLotteryStatus> {
 public:
  std::int32_t id = 0;
  bool enable_flg = false;
  std::int32_t draw_count = 0;
  std::int32_t extra_count = 0;
  std::int32_t consume_point = 0;
  std::int32_t execed_count = 0;
  // Flag and count are separate members, and nothing here keeps them in step: limited_count can
  // hold a number while limited_flg is false.
  bool limited_flg = false;
  std::int32_t limited_count = 0;
  bool special_flg = false;
  std::int32_t special_draw_count = 0;
  bool once_daily_cast_flg = false;
  // Starts null, so check it before following it. The object is shared, and a change made through
  // one holder is seen by the others.
  std::shared_ptr<EntityLottery> master;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityLotteryStatus::id),
        platform::Field("enable_flg", &EntityLotteryStatus::enable_flg),
        platform::Field("draw_count", &EntityLotteryStatus::draw_count),
        platform::Field("extra_count", &EntityLotteryStatus::extra_count),
        platform::Field("consume_point", &EntityLotteryStatus::consume_point),
        platform::Field("execed_count", &EntityLotteryStatus::execed_count),
        platform::Field("limited_flg", &EntityLotteryStatus::limited_flg),
        platform::Field("limited_count", &EntityLotteryStatus::limited_count),
        platform::Field("special_flg", &EntityLotteryStatus::special_flg),
        platform::Field("special_draw_count", &EntityLotteryStatus::special_draw_count),
        platform::Field("once_daily_cast_flg", &EntityLotteryStatus::once_daily_cast_flg),
        platform::Field("master", &EntityLotteryStatus::master));
  }
};

}  // namespace Ostrel::Network::Models
