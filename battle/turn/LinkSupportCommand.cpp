/*
 * Two requests are equal when sender and index match; another command kind never is.
 */
#include "battle/turn/LinkSupportCommand.h"

namespace Battle {

bool LinkSupportCommand::Equals(const Command& other) const {
  auto* same = dynamic_cast<const LinkSupportCommand*>(&other);
  return same && same->sender() == sender() && same->index_ == index_;
}

}  // namespace Battle
