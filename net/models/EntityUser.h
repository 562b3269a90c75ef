#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The account record.
class EntityUser : public WireModel<EntityUser> {
 public:
  std::string id;  // user id, the key of every user reference
  std::string public_id;  // shown to other players, used by the friend search
  std::string name;
  std::optional<platform::DateTime> last_login_at;
  std::optional<platform::DateTime> played_at;
  std::optional<platform::DateTime> created_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityUser::id),
        platform::Field("public_id", &EntityUser::public_id),
        platform::Field("name", &EntityUser::name),
        platform::Field("last_login_at", &EntityUser::last_login_at),
        platform::Field("played_at", &EntityUser::played_at),
        platform::Field("created_at", &EntityUser::created_at));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
