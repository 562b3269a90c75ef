/*
 * Holds one lottery event as plain data and, through Fields(), ties each member to its key on the
 * wire. The groups hang below it as shared EntityLotteryGroup objects, so an event and its groups
 * form one tree.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityLotteryGroup.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One lottery event.
class EntityLotteryEvent : public WireModel<EntityLotteryEvent> {
 public:
  std::int32_t id = 0;
  std::string name;
  std::int32_t draw_type = 0;
  std::int32_t open_type = 0;
  bool extra_flg = false;
  std::optional<std::int32_t> attention_id;
  std::optional<std::int32_t> mst_exchange_shop_id;  // exchange shop tied to the event, when any
  // Either time may be missing on its own; test it before use, since dereferencing an empty
  // optional is undefined.
  std::optional<platform::DateTime> begin_at;
  std::optional<platform::DateTime> end_at;
  // Absence has two forms, no list at all or a list without elements, and an element is a pointer
  // that can itself be null.
  std::optional<std::vector<std::shared_ptr<EntityLotteryGroup>>> groups;

  static constexpr auto Fields() {
    // Renaming a member leaves its key as it is, while changing the string changes the wire
    // format.
    return ModelFields(
        platform::Field("id", &EntityLotteryEvent::id),
        platform::Field("name", &EntityLotteryEvent::name),
        platform::Field("draw_type", &EntityLotteryEvent::draw_type),
        platform::Field("open_type", &EntityLotteryEvent::open_type),
        platform::Field("extra_flg", &EntityLotteryEvent::extra_flg),
        platform::Field("attention_id", &EntityLotteryEvent::attention_id),
        platform::Field("mst_exchange_shop_id", &EntityLotteryEvent::mst_exchange_shop_id),
        platform::Field("begin_at", &EntityLotteryEvent::begin_at),
        platform::Field("end_at", &EntityLotteryEvent::end_at),
        platform::Field("groups", &EntityLotteryEvent::groups));
  }
};

}  // namespace Ostrel::Network::Models
