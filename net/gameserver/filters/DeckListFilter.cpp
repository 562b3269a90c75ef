/*
 * Names decks as the kind to suspend during the call, then installs the reply's decks as one
 * overwriting list.
 */
#include "net/gameserver/filters/DeckListFilter.h"

#include "net/gameserver/filters/ListRefresh.h"
#include "net/player/User.h"

namespace Ostrel::Network::Filters::Decks {

RefreshSuspension::Kinds DeckListFilter::Kinds() const { return {&typeid(Models::EntityUserDeck)}; }

void DeckListFilter::Apply(const Models::ResponseDeckList& reply) {
  RefreshList(&User::RefreshDecks, reply.decks, true);
}

}  // namespace Ostrel::Network::Filters::Decks
