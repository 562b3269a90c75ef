#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"

namespace Ostrel::Network::Models {

// The reply of users/check_comment. A comment check.
class ResponseUserCheckComment : public WireModel<ResponseUserCheckComment> {
 public:
  std::string comment;
  bool ng_word_flg = false;  // the comment holds a forbidden word

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("comment", &ResponseUserCheckComment::comment),
        platform::Field("ng_word_flg", &ResponseUserCheckComment::ng_word_flg));
  }
};

}  // namespace Ostrel::Network::Models
