#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Emergency notices any reply can carry; a non-empty list opens the emergency-message banner once read.
class EntityEmergencyMessage : public WireModel<EntityEmergencyMessage> {
 public:
  std::optional<std::vector<std::string>> messages;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("messages", &EntityEmergencyMessage::messages));
  }

  void OnAfterRead() {
    if (!messages || messages->empty()) return;
    if (auto* banner = Services::NetServices::EmergencyMessage()) banner->Create(*messages);
  }
};

}  // namespace Ostrel::Network::Models
