#include "platform/DeviceClock.h"

#include <chrono>
#include <ctime>

#include "engine/World.h"

namespace platform {
namespace {

class SystemDeviceClock : public IDeviceClock {
 public:
  DateTime UtcNow() const override {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(DateTime::kUnixEpochTicks + ticks, DateTimeKind::Utc);
  }

  int UtcOffsetMinutes(std::int64_t utcTicks) const override {
    const std::time_t seconds =
        static_cast<std::time_t>((utcTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
  }
};

std::shared_ptr<IDeviceClock>& Slot() {
  static std::shared_ptr<IDeviceClock> slot = std::make_shared<SystemDeviceClock>();
  static engine::ResetHookRegistration reset([] { slot = std::make_shared<SystemDeviceClock>(); });
  return slot;
}

}  // namespace

const IDeviceClock& DeviceClock::Current() { return *Slot(); }

void DeviceClock::Install(std::shared_ptr<IDeviceClock> clock) {
  Slot() = clock ? std::move(clock) : std::make_shared<SystemDeviceClock>();
}

DateTime DeviceClock::ToLocal(const DateTime& value) {
  const std::int64_t utc = value.UtcTicks();
  return value.ToOffset(Current().UtcOffsetMinutes(utc));
}

DateTime DeviceClock::ToUniversal(const DateTime& value) {
  if (value.Kind() != DateTimeKind::Unspecified) return value.ToUniversal();
  // A wall-clock reading: the offset in force then is the one at (about) that instant.
  const std::int64_t guess = value.Ticks() - static_cast<std::int64_t>(Current().UtcOffsetMinutes(value.Ticks())) * 60 *
                                                 DateTime::kTicksPerSecond;
  const int offset = Current().UtcOffsetMinutes(guess);
  return DateTime(value.Ticks() - static_cast<std::int64_t>(offset) * 60 * DateTime::kTicksPerSecond,
                  DateTimeKind::Utc);
}

}  // namespace platform
