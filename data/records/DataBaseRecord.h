/*
 * Keeps two independent id lists in the order the ids were added and describes both to the record
 * base through Fields(). A caller that wants an id listed once asks the Contains method before the
 * matching Add.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "data/records/RecordBase.h"

namespace data::record {

// Encyclopedia persons and monsters already viewed.
class DataBaseRecord final : public DescribedRecord<DataBaseRecord> {
 public:
  std::string fileName() const override { return "DataBaseRecord"; }

  bool ContainsPerson(std::int32_t id) const;
  bool ContainsMonster(std::int32_t id) const;
  // Both append without looking for a duplicate.
  void AddReadPerson(std::int32_t id) { personIdList_.push_back(id); }
  void AddReadMonster(std::int32_t id) { monsterIdList_.push_back(id); }
  // Refers to the live list; a later Add may reallocate it and invalidate iterators taken from it.
  const std::vector<std::int32_t>& personIdList() const { return personIdList_; }
  const std::vector<std::int32_t>& monsterIdList() const { return monsterIdList_; }

  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("personIdList", &DataBaseRecord::personIdList_),
                           platform::Field("monsterIdList", &DataBaseRecord::monsterIdList_));
  }

 private:
  std::vector<std::int32_t> personIdList_;
  std::vector<std::int32_t> monsterIdList_;
};

}  // namespace data::record
