/*
 * Only suspends the character refresh; Apply stays the base's empty one.
 */
#include "net/gameserver/filters/UserGetFilter.h"

namespace Ostrel::Network::Filters::Battles {

RefreshSuspension::Kinds UserGetFilter::Kinds() const { return {&typeid(Models::EntityUserCharacter)}; }

}  // namespace Ostrel::Network::Filters::Battles
