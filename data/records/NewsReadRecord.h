#pragma once
#include <string>
#include <vector>

#include "data/records/RecordBase.h"

namespace data::record {

// Ids of the news the player has already seen.
class NewsReadRecord final : public DescribedRecord<NewsReadRecord> {
 public:
  std::string fileName() const override { return "NewsReadRecord"; }

  bool Contains(const std::string& id) const;
  // Afterwards the record holds exactly the given ids: those stored before keep their order,
  // new ones follow in the given order.
  void UpdateReadInformation(const std::vector<std::string>& ids);
  const std::vector<std::string>& readIdList() const { return readIdList_; }

  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("readIdList", &NewsReadRecord::readIdList_));
  }

 private:
  std::vector<std::string> readIdList_;
};

}  // namespace data::record
