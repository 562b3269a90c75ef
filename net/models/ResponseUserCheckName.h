#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"

namespace Ostrel::Network::Models {

// The reply of users/check_name. A name check.
class ResponseUserCheckName : public WireModel<ResponseUserCheckName> {
 public:
  std::string name;
  bool ng_word_flg = false;  // the name holds a forbidden word

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("name", &ResponseUserCheckName::name),
        platform::Field("ng_word_flg", &ResponseUserCheckName::ng_word_flg));
  }
};

}  // namespace Ostrel::Network::Models
