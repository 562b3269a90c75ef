#pragma once

namespace Ostrel::Network::Models {
class EntityUserCost;
}

namespace Ostrel::Network::Services {

// The lobby's common header.
class ICommonHeader {
 public:
  virtual ~ICommonHeader() = default;
  // Schedules the stamina-full notification for the cost's fulled_at when that applies.
  virtual void NotifyStaminaRecovery(const Models::EntityUserCost& cost) = 0;
};

}  // namespace Ostrel::Network::Services
