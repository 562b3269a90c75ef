/*
 * Builds the shared default action record on first use and keeps it.
 */
#include "data/battle/SkillData.h"

namespace Battle {

const std::shared_ptr<const SkillActionData>& SkillActionData::None() {
  static const std::shared_ptr<const SkillActionData> none = std::make_shared<const SkillActionData>();
  return none;
}

}  // namespace Battle
