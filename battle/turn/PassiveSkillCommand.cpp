/*
 * Compares passive commands: equal means the same sender and the same passive index.
 */
#include "battle/turn/PassiveSkillCommand.h"

namespace Battle {

bool PassiveSkillCommand::Equals(const Command& other) const {
  auto* same = dynamic_cast<const PassiveSkillCommand*>(&other);
  return same && same->sender() == sender() && same->index_ == index_;
}

}  // namespace Battle
