#pragma once
#include "net/gameserver/api/Weapons.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Badges {

// Taking weapons out of the storage sets the storage badge.
class SoulbrandStorageExtractFilter : public SuccessFilter<Api::Weapons::StorageExtract, Api::Weapons::Requests::StorageExtract, Models::CommonResponse<Models::ResponseStorageExtract>> {
 protected:
  void Apply(const Models::ResponseStorageExtract& reply) override;
};

}  // namespace Ostrel::Network::Filters::Badges
