#include "data/records/MissionCheckRecord.h"

#include <algorithm>

namespace data::record {
namespace {

bool Has(const std::vector<std::int32_t>& list, std::int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

bool MissionCheckRecord::IsCheckedID(std::int32_t id) const { return Has(_checledMissionID, id); }

bool MissionCheckRecord::IsCheckedID(const std::vector<std::int32_t>& ids) const {
  if (ids.empty()) return false;
  return std::all_of(ids.begin(), ids.end(), [&](std::int32_t id) { return Has(_checledMissionID, id); });
}

void MissionCheckRecord::AddID(std::int32_t id) { AddID(std::vector<std::int32_t>{id}); }

void MissionCheckRecord::AddID(const std::vector<std::int32_t>& ids) {
  std::vector<std::int32_t> merged;
  merged.reserve(_checledMissionID.size() + ids.size());
  const std::vector<std::int32_t>* lists[] = {&_checledMissionID, &ids};
  for (const auto* list : lists) {
    for (const std::int32_t id : *list) {
      if (!Has(merged, id)) merged.push_back(id);
    }
  }
  _checledMissionID = std::move(merged);
}

}  // namespace data::record
