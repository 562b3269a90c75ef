#pragma once
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/ui/Text.h"

namespace OutGame {

// A headline of the detail dialog's skill list: a title and an optional level.
class CommonDetailHeadline : public engine::Behaviour {
 public:
  static constexpr const char* LEVEL = "c_level";

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> levelText;

  void SetParams(const std::string& title, std::optional<int32_t> level = std::nullopt);

  static void DescribeFields(auto& f) {
    f.Field("titleText", &CommonDetailHeadline::titleText);
    f.Field("levelText", &CommonDetailHeadline::levelText);
  }
};

}  // namespace OutGame
