/*
 * Keeps a single flag in memory and describes it as the record's only field.
 */
#pragma once
#include "data/records/RecordBase.h"

namespace data::record {

// Whether the first self-made order mission was done.
class OutGameTutorialRecord final : public DescribedRecord<OutGameTutorialRecord> {
 public:
  std::string fileName() const override { return "OutGameTutorialRecord"; }

  bool isFirstSelfOrderDone() const { return isFirstSelfOrderDone_; }
  // Takes either value, so a flag already set can be cleared again.
  void UpdateisFirstSelfOrderDone(bool flg) { isFirstSelfOrderDone_ = flg; }

  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("isFirstSelfOrderDone", &OutGameTutorialRecord::isFirstSelfOrderDone_));
  }

 private:
  // Stays false until it is set or a loaded record replaces it.
  bool isFirstSelfOrderDone_ = false;
};

}  // namespace data::record
