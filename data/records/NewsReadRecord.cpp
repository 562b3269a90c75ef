/*
 * Makes the stored ids match a given list by appending first and dropping afterwards.
 */
#include "data/records/NewsReadRecord.h"

#include <algorithm>

namespace data::record {

bool NewsReadRecord::Contains(const std::string& id) const {
  return std::find(readIdList_.begin(), readIdList_.end(), id) != readIdList_.end();
}

void NewsReadRecord::UpdateReadInformation(const std::vector<std::string>& ids) {
  for (const auto& id : ids) {
    if (!Contains(id)) readIdList_.push_back(id);
  }
  // Stored a, b with given c, b is a, b, c by now and ends as b, c; an empty list removes
  // everything.
  std::erase_if(readIdList_, [&](const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) == ids.end();
  });
}

}  // namespace data::record
