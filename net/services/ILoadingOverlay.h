#pragma once
#include <cstdint>

#include "engine/FlagOperators.h"

namespace Ostrel::Network::Services {

enum class LoadingStatus : std::uint32_t { SHOW_NETWORK = 1, SHOW_STARTUP = 2, SHOW_USER = 4 };

ENGINE_FLAG_OPERATORS(LoadingStatus)

// The loading overlay (the lobby shell's loading object pool).
class ILoadingOverlay {
 public:
  virtual ~ILoadingOverlay() = default;
  virtual void OpenLoading(LoadingStatus status) = 0;
  virtual void CloseLoading(LoadingStatus status) = 0;
};

}  // namespace Ostrel::Network::Services
