/*
 * Holds eight on/off switches and one integer, all plain values that start as false or 0. The
 * setters only change the object in memory, and Fields() describes the same nine members to the
 * record base under their stored names. No switch influences another, so they can be set in any
 * order.
 */
#pragma once
#include <cstdint>

#include "data/records/RecordBase.h"

namespace data::record {

// Battle confirmations and the battle speed.
class BattleOptionRecord final : public DescribedRecord<BattleOptionRecord> {
 public:
  std::string fileName() const override { return "BattleOptionRecord"; }

  bool isConfirmSkill() const { return isConfirmSkill_; }
  // Like the other setters, this neither saves nor notifies; the new value lives only in this
  // object until the record is stored.
  void SetIsConfirmSkill(bool value) { isConfirmSkill_ = value; }
  bool isConfirmInstantSkill() const { return isConfirmInstantSkill_; }
  void SetIsConfirmInstantSkill(bool value) { isConfirmInstantSkill_ = value; }
  bool isConfirmReserveSkill() const { return isConfirmReserveSkill_; }
  void SetIsConfirmReserveSkill(bool value) { isConfirmReserveSkill_ = value; }
  bool isConfirmBurst() const { return isConfirmBurst_; }
  void SetIsConfirmBurst(bool value) { isConfirmBurst_ = value; }
  bool isConfirmBurstSkill() const { return isConfirmBurstSkill_; }
  void SetIsConfirmBurstSkill(bool value) { isConfirmBurstSkill_ = value; }
  bool isConfirmBattleStart() const { return isConfirmBattleStart_; }
  void SetIsConfirmBattleStart(bool value) { isConfirmBattleStart_ = value; }
  bool isConfirmScreenEffect() const { return isConfirmScreenEffect_; }
  void SetIsConfirmScreenEffect(bool value) { isConfirmScreenEffect_ = value; }
  bool isConfirmResolution() const { return isConfirmResolution_; }
  void SetIsConfirmResolution(bool value) { isConfirmResolution_ = value; }
  // Index into the battle clock's speed table.
  std::int32_t battleSpeedIndex() const { return battleSpeedIndex_; }
  // The index is kept as given, with no range check, so callers must pass one that the speed table
  // has.
  void SetBattleSpeedIndex(std::int32_t value) { battleSpeedIndex_ = value; }

  static constexpr auto Fields() {
    using R = BattleOptionRecord;
    // The stored names are separate string literals, so renaming a member does not rename its
    // entry.
    return std::make_tuple(platform::Field("isConfirmSkill", &R::isConfirmSkill_),
                           platform::Field("isConfirmInstantSkill", &R::isConfirmInstantSkill_),
                           platform::Field("isConfirmReserveSkill", &R::isConfirmReserveSkill_),
                           platform::Field("isConfirmBurst", &R::isConfirmBurst_),
                           platform::Field("isConfirmBurstSkill", &R::isConfirmBurstSkill_),
                           platform::Field("isConfirmBattleStart", &R::isConfirmBattleStart_),
                           platform::Field("isConfirmScreenEffect", &R::isConfirmScreenEffect_),
                           platform::Field("isConfirmResolution", &R::isConfirmResolution_),
                           platform::Field("battleSpeedIndex", &R::battleSpeedIndex_));
  }

 private:
  // These initialisers are needed: without them a default-initialised record would hold
  // indeterminate values.
  bool isConfirmSkill_ = false;
  bool isConfirmInstantSkill_ = false;
  bool isConfirmReserveSkill_ = false;
  bool isConfirmBurst_ = false;
  bool isConfirmBurstSkill_ = false;
  bool isConfirmBattleStart_ = false;
  bool isConfirmScreenEffect_ = false;
  bool isConfirmResolution_ = false;
  std::int32_t battleSpeedIndex_ = 0;
};

}  // namespace data::record
