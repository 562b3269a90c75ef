#pragma once
#include <string>
#include <vector>

namespace Ostrel::Network::Services {

// The emergency-message banner of the UI toolkit.
class IEmergencyMessage {
 public:
  virtual ~IEmergencyMessage() = default;
  // Shows the banner with the messages (an empty list removes it).
  virtual void Create(const std::vector<std::string>& messages) = 0;
  virtual void Destroy() = 0;
  virtual bool IsExist() const = 0;
};

}  // namespace Ostrel::Network::Services
