/*
 * Treats skill commands as equal when both sender and index match.
 */
#include "battle/turn/SkillCommand.h"

namespace Battle {

bool SkillCommand::Equals(const Command& other) const {
  auto* same = dynamic_cast<const SkillCommand*>(&other);
  return same && same->sender() == sender() && same->index_ == index_;
}

}  // namespace Battle
