/*
 * Sets the storage number in the player state from the message of a successful extract reply.
 */
#include "net/gameserver/filters/SoulbrandStorageExtractFilter.h"

#include "net/player/User.h"

namespace Ostrel::Network::Filters::Badges {

void SoulbrandStorageExtractFilter::Apply(const Models::ResponseStorageExtract& reply) { User::SetSoulbrandStorageNumber(reply); }

}  // namespace Ostrel::Network::Filters::Badges
