#pragma once
// The assets of one active skill or one buddy's link-support skill.
#include <cstdint>

namespace Battle {

class SkillAssets {
 public:
  virtual ~SkillAssets() = default;
  int32_t personID = 0;
  int64_t buddyID = 0;
};

}  // namespace Battle
