/*
 * Carries two account flags off the wire and refreshes the player state with them after a read.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Private flags of the account.
class EntityUserPrivate : public WireModel<EntityUserPrivate> {
 public:
  // Both flags start as false, so a record not yet read looks the same as one with neither flag
  // set.
  bool tutorial_done_flg = false;
  bool record_birthday_flg = false;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("tutorial_done_flg", &EntityUserPrivate::tutorial_done_flg),
        platform::Field("record_birthday_flg", &EntityUserPrivate::record_birthday_flg));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
