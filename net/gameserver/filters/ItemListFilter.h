#pragma once
#include "net/gameserver/api/Items.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Items {

// The item list replaces the held medals, materials, growth items, boosters and tickets.
class ItemListFilter : public SuspendingFilter<Api::Items::List, ApiCore::Object, Models::CommonResponse<Models::ResponseItemList>> {
 protected:
  RefreshSuspension::Kinds Kinds() const override;
  void Apply(const Models::ResponseItemList& reply) override;
};

}  // namespace Ostrel::Network::Filters::Items
