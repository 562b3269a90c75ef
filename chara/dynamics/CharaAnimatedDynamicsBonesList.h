#pragma once
// The spring bones an animation clip drives directly; their simulated rotation is blended
// with the clip's by the manager's dynamic ratio.
#include <string>
#include <vector>

#include "engine/Object.h"

namespace Corvel {

class CharaAnimatedDynamicsBonesList : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Corvel.CharaAnimatedDynamicsBonesList";

  std::vector<std::string> boneNames;

  static void DescribeFields(auto& f) { f.Field("boneNames", &CharaAnimatedDynamicsBonesList::boneNames); }
};

}  // namespace Corvel
