/*
 * Answers by a linear scan of the stored list, so repeated ids do no harm.
 */
#include "data/records/InterruptDescriptionReadRecord.h"

#include <algorithm>

namespace data::record {

bool InterruptDescriptionReadRecord::Contains(std::int32_t id) const {
  return std::find(readIdList_.begin(), readIdList_.end(), id) != readIdList_.end();
}

}  // namespace data::record
