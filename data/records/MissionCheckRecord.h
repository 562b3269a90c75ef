#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "data/records/RecordBase.h"

namespace data::record {

// Mission ids already checked.
class MissionCheckRecord final : public DescribedRecord<MissionCheckRecord> {
 public:
  std::string fileName() const override { return "MissionCheckRecord"; }

  const std::vector<std::int32_t>& CheckedMissionID() const { return _checledMissionID; }
  bool IsCheckedID(std::int32_t id) const;
  // False for no ids; otherwise whether every id is stored.
  bool IsCheckedID(const std::vector<std::int32_t>& ids) const;
  // The stored list becomes its distinct ids followed by the given ids not yet present.
  void AddID(std::int32_t id);
  void AddID(const std::vector<std::int32_t>& ids);

  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("_checledMissionID", &MissionCheckRecord::_checledMissionID));
  }
  // A read replaces the list under the index.
  void OnAfterRead() { _indexValid = false; }

 private:
  // The ids as a set, made again when the list was replaced (a load) or grown since.
  const std::unordered_set<std::int32_t>& Index() const;

  std::vector<std::int32_t> _checledMissionID;
  mutable std::unordered_set<std::int32_t> _index;
  mutable const std::int32_t* _indexedData = nullptr;
  mutable std::size_t _indexedSize = 0;
  mutable bool _indexValid = false;
};

}  // namespace data::record
