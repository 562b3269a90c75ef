#pragma once
#include <cstdint>

#include "data/records/RecordBase.h"

namespace data::record {

// Battle tutorial descriptions already shown, as the bit set of the battle tutorial kinds
// (Activation 1, ChargeAttack 2, LinkAid 4). Callers add a kind's bit once shown, then save.
class BattleTutorialReadRecord final : public DescribedRecord<BattleTutorialReadRecord> {
 public:
  std::string fileName() const override { return "BattleTutorialReadRecord"; }

  std::int32_t tutorialReadRecord() const { return tutorialReadRecord_; }
  void SetTutorialReadRecord(std::int32_t bits) { tutorialReadRecord_ = bits; }

  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("tutorialReadRecord", &BattleTutorialReadRecord::tutorialReadRecord_));
  }

 private:
  std::int32_t tutorialReadRecord_ = 0;
};

}  // namespace data::record
