#pragma once
// The settings asset of a fixed battle (developer set-up scene); its contents belong to the
// fixed-battle controller.
#include "engine/Object.h"

namespace Battle {

class MasterBattleSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.MasterBattleSettings";
  static void DescribeFields(auto&) {}
};

}  // namespace Battle
