#pragma once
#include <cstdint>
#include <vector>

#include "data/records/RecordBase.h"

namespace data::record {

// Ids of the interrupting help dialogs already shown.
class InterruptDescriptionReadRecord final : public DescribedRecord<InterruptDescriptionReadRecord> {
 public:
  std::string fileName() const override { return "InterruptDescriptionReadRecord"; }

  bool Contains(std::int32_t id) const;
  // Appends without looking for a duplicate.
  void AddReadInterruptDescription(std::int32_t id) { readIdList_.push_back(id); }
  const std::vector<std::int32_t>& readIdList() const { return readIdList_; }

  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("readIdList", &InterruptDescriptionReadRecord::readIdList_));
  }

 private:
  std::vector<std::int32_t> readIdList_;
};

}  // namespace data::record
