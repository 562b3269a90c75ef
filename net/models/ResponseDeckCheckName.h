#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"

namespace Ostrel::Network::Models {

// The reply of decks/check_name. A deck-name check.
class ResponseDeckCheckName : public WireModel<ResponseDeckCheckName> {
 public:
  std::string name;
  bool ng_word_flg = false;  // the name holds a forbidden word

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("name", &ResponseDeckCheckName::name),
        platform::Field("ng_word_flg", &ResponseDeckCheckName::ng_word_flg));
  }
};

}  // namespace Ostrel::Network::Models
