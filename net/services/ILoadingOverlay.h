#pragma once
#include <cstdint>

namespace Ostrel::Network::Services {

enum class LoadingStatus : std::uint32_t { SHOW_NETWORK = 1, SHOW_STARTUP = 2, SHOW_USER = 4 };

constexpr LoadingStatus operator|(LoadingStatus a, LoadingStatus b) {
  return static_cast<LoadingStatus>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr LoadingStatus operator&(LoadingStatus a, LoadingStatus b) {
  return static_cast<LoadingStatus>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlags(LoadingStatus set, LoadingStatus subset) { return (set & subset) == subset; }

// The loading overlay (the lobby shell's loading object pool).
class ILoadingOverlay {
 public:
  virtual ~ILoadingOverlay() = default;
  virtual void OpenLoading(LoadingStatus status) = 0;
  virtual void CloseLoading(LoadingStatus status) = 0;
};

}  // namespace Ostrel::Network::Services
