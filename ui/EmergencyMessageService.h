#pragma once
// The server client's emergency-message banner, shown by the toolkit's emergency message strip.
#include <string>
#include <vector>

#include "net/services/IEmergencyMessage.h"

namespace QoUI {

class EmergencyMessageService : public Ostrel::Network::Services::IEmergencyMessage {
 public:
  // Puts one into the network services.
  static void Install();

  void Create(const std::vector<std::string>& messages) override;
  void Destroy() override;
  bool IsExist() const override;
};

}  // namespace QoUI
