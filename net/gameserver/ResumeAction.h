#pragma once
#include <cstdint>

namespace Ostrel::Network::ExceptionHandlers {

// What a lost connection or a time-out does to a call type.
enum class ResumeAction : std::int32_t {
  Alert = 0,
  ManualRetry = 1,
  ManualRetryOrCancelToTitle = 2,
  ForceRetry = 3,
  AutoRetry = 4,
  AutoCancel = 5,
  Default = ManualRetryOrCancelToTitle,
};

}  // namespace Ostrel::Network::ExceptionHandlers
