#pragma once
#include "net/gameserver/api/Decks.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Decks {

// The deck list replaces the owned decks as a whole.
class DeckListFilter : public SuspendingFilter<Api::Decks::List, ApiCore::Object, Models::CommonResponse<Models::ResponseDeckList>> {
 protected:
  RefreshSuspension::Kinds Kinds() const override;
  void Apply(const Models::ResponseDeckList& reply) override;
};

}  // namespace Ostrel::Network::Filters::Decks
