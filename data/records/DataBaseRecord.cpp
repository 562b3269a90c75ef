/*
 * Looks an id up by searching the matching list from the front, so the cost grows with the list's
 * length.
 */
#include "data/records/DataBaseRecord.h"

#include <algorithm>

namespace data::record {

bool DataBaseRecord::ContainsPerson(std::int32_t id) const {
  return std::find(personIdList_.begin(), personIdList_.end(), id) != personIdList_.end();
}

bool DataBaseRecord::ContainsMonster(std::int32_t id) const {
  return std::find(monsterIdList_.begin(), monsterIdList_.end(), id) != monsterIdList_.end();
}

}  // namespace data::record
