/*
 * Answers id lookups from a hash set derived from the stored list, which stays the only source of
 * truth. The set is built on the first lookup and again after the list changes, so lookups in a
 * const record still write its mutable members.
 */
#include "data/records/MissionCheckRecord.h"

#include <algorithm>

namespace data::record {
namespace {

bool Has(const std::vector<std::int32_t>& list, std::int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

const std::unordered_set<std::int32_t>& MissionCheckRecord::Index() const {
  // Address and size reveal most replacements of the list, but new contents could match both,
  // hence the extra flag.
  if (!_indexValid || _indexedData != _checledMissionID.data() || _indexedSize != _checledMissionID.size()) {
    _index = std::unordered_set<std::int32_t>(_checledMissionID.begin(), _checledMissionID.end());
    _indexedData = _checledMissionID.data();
    _indexedSize = _checledMissionID.size();
    _indexValid = true;
  }
  return _index;
}

bool MissionCheckRecord::IsCheckedID(std::int32_t id) const { return Index().contains(id); }

bool MissionCheckRecord::IsCheckedID(const std::vector<std::int32_t>& ids) const {
  // Needed because all_of answers true for an empty range.
  if (ids.empty()) return false;
  const std::unordered_set<std::int32_t>& index = Index();
  return std::all_of(ids.begin(), ids.end(), [&](std::int32_t id) { return index.contains(id); });
}

void MissionCheckRecord::AddID(std::int32_t id) { AddID(std::vector<std::int32_t>{id}); }

void MissionCheckRecord::AddID(const std::vector<std::int32_t>& ids) {
  // Merging into a separate list also works when ids refers to the stored list itself. Stored 4,
  // 4, 7 with given 7, 9 becomes 4, 7, 9.
  std::vector<std::int32_t> merged;
  merged.reserve(_checledMissionID.size() + ids.size());
  const std::vector<std::int32_t>* lists[] = {&_checledMissionID, &ids};
  for (const auto* list : lists) {
    for (const std::int32_t id : *list) {
      if (!Has(merged, id)) merged.push_back(id);
    }
  }
  _checledMissionID = std::move(merged);
  _indexValid = false;
}

}  // namespace data::record
