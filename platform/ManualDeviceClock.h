#pragma once
#include "platform/IDeviceClock.h"
#include "platform/TimeSpan.h"

namespace platform {

// A device clock that stands still until told to move, in one fixed time zone.
class ManualDeviceClock : public IDeviceClock {
 public:
  explicit ManualDeviceClock(DateTime utcNow = DateTime::UnixEpoch(), int utcOffsetMinutes = 0)
      : now_(utcNow.ToUniversal()), offsetMinutes_(utcOffsetMinutes) {}

  DateTime UtcNow() const override { return now_; }
  int UtcOffsetMinutes(std::int64_t) const override { return offsetMinutes_; }

  void SetUtcNow(const DateTime& value) { now_ = value.ToUniversal(); }
  void Advance(TimeSpan span) { now_ = now_ + span; }
  void SetUtcOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }

 private:
  DateTime now_;
  int offsetMinutes_;
};

}  // namespace platform
