/*
 * Keeps seven optional timestamps, one for each tracked event, and describes them to the record
 * base through Fields(). An Update method overwrites its own slot with the time it is given, and
 * the matching getter returns that same slot, still empty while the event has not been recorded.
 * Nothing here reads a clock, compares times or writes to storage.
 */
#pragma once
#include <optional>

#include "data/records/RecordBase.h"
#include "platform/DateTime.h"

namespace data::record {

// Last lottery draw call and the last visits of screens with new-item badges; empty until
// first set. Callers pass the game clock's current time.
class BadgeRecord final : public DescribedRecord<BadgeRecord> {
 public:
  using Time = std::optional<platform::DateTime>;

  std::string fileName() const override { return "BadgeRecord"; }

  // The getters return references to the live slots, so a later update shows through them; check
  // for a value before reading one.
  const Time& lastCastApiTime() const { return lastCastApiTime_; }
  const Time& lastOpenCoinShopTime() const { return lastOpenCoinShopTime_; }
  const Time& lastOpenExchangeShopTime() const { return lastOpenExchangeShopTime_; }
  const Time& lastOpenCharacterListTime() const { return lastOpenCharacterListTime_; }
  const Time& lastOpenBuddyListTime() const { return lastOpenBuddyListTime_; }
  const Time& lastOpenWeaponListTime() const { return lastOpenWeaponListTime_; }
  const Time& lastOpenStorageWeaponListTime() const { return lastOpenStorageWeaponListTime_; }

  // The newest call wins, not the latest time: after 12:00 and then 11:00 the slot holds 11:00.
  void UpdateLastCastApiTime(const platform::DateTime& time) { lastCastApiTime_ = time; }
  void UpdateCoinShopTime(const platform::DateTime& time) { lastOpenCoinShopTime_ = time; }
  void UpdateExchangeShopTime(const platform::DateTime& time) { lastOpenExchangeShopTime_ = time; }
  void UpdateCharacterListTime(const platform::DateTime& time) { lastOpenCharacterListTime_ = time; }
  void UpdateBuddyListTime(const platform::DateTime& time) { lastOpenBuddyListTime_ = time; }
  void UpdateWeaponListTime(const platform::DateTime& time) { lastOpenWeaponListTime_ = time; }
  void UpdateStorageWeaponListTime(const platform::DateTime& time) { lastOpenStorageWeaponListTime_ = time; }

  // Ties each stored name to its member. A new slot has to be listed here by hand, as nothing else
  // in the class enumerates them.
  static constexpr auto Fields() {
    using R = BadgeRecord;
    return std::make_tuple(platform::Field("lastCastApiTime", &R::lastCastApiTime_),
                           platform::Field("lastOpenCoinShopTime", &R::lastOpenCoinShopTime_),
                           platform::Field("lastOpenExchangeShopTime", &R::lastOpenExchangeShopTime_),
                           platform::Field("lastOpenCharacterListTime", &R::lastOpenCharacterListTime_),
                           platform::Field("lastOpenBuddyListTime", &R::lastOpenBuddyListTime_),
                           platform::Field("lastOpenWeaponListTime", &R::lastOpenWeaponListTime_),
                           platform::Field("lastOpenStorageWeaponListTime", &R::lastOpenStorageWeaponListTime_));
  }

 private:
  Time lastCastApiTime_;
  Time lastOpenCoinShopTime_;
  Time lastOpenExchangeShopTime_;
  Time lastOpenCharacterListTime_;
  Time lastOpenBuddyListTime_;
  Time lastOpenWeaponListTime_;
  Time lastOpenStorageWeaponListTime_;
};

}  // namespace data::record
