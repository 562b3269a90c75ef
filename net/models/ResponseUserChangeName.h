#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUser.h"

namespace Ostrel::Network::Models {

// The reply of users/change_name. The account after a name change, or a rejected name.
class ResponseUserChangeName : public WireModel<ResponseUserChangeName> {
 public:
  std::shared_ptr<EntityUser> user;
  bool ng_word_flg = false;  // the name holds a forbidden word

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user", &ResponseUserChangeName::user),
        platform::Field("ng_word_flg", &ResponseUserChangeName::ng_word_flg));
  }
};

}  // namespace Ostrel::Network::Models
