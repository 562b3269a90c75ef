#pragma once
#include <cstdint>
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

 private:
  std::vector<std::int32_t> _checledMissionID;
};

}  // namespace data::record
