#pragma once
#include <memory>

#include "platform/DateTime.h"
#include "platform/IDeviceClock.h"

namespace platform {

// Where the client reads the device's time and time zone. The system clock serves until a
// clock is installed; a world reset puts the system clock back.
class DeviceClock {
 public:
  static const IDeviceClock& Current();
  // Null puts the system clock back.
  static void Install(std::shared_ptr<IDeviceClock> clock);

  static DateTime UtcNow() { return Current().UtcNow(); }
  // The device's local time now, with its offset.
  static DateTime Now() { return ToLocal(UtcNow()); }
  // The instant as the device's wall clock shows it.
  static DateTime ToLocal(const DateTime& value);
  // The instant as UTC; an unspecified value is read as the device's wall clock.
  static DateTime ToUniversal(const DateTime& value);
};

}  // namespace platform
