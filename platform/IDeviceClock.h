#pragma once
#include <cstdint>

#include "platform/DateTime.h"

namespace platform {

// The device's clock and time zone. The real one reads the system; tests install their own.
class IDeviceClock {
 public:
  virtual ~IDeviceClock() = default;
  // The device's current time as a UTC value.
  virtual DateTime UtcNow() const = 0;
  // Minutes the device's wall clock is ahead of UTC at the instant `utcTicks` (UTC ticks).
  virtual int UtcOffsetMinutes(std::int64_t utcTicks) const = 0;
};

}  // namespace platform
