/*
 * Two normal attacks count as equal when their senders match.
 */
#include "battle/turn/AttackCommand.h"

namespace Battle {

bool AttackCommand::Equals(const Command& other) const {
  return dynamic_cast<const AttackCommand*>(&other) && other.sender() == sender();
}

}  // namespace Battle
