/*
 * Stateless adapter that hands the network services' calls to the strip's static functions; the
 * list arrives there as a present optional, so an empty one still removes the strip.
 */
#include "ui/EmergencyMessageService.h"

#include <memory>

#include "net/services/NetServices.h"
#include "ui/EmergencyMessage.h"

namespace QoUI {

void EmergencyMessageService::Install() {
  Ostrel::Network::Services::NetServices::SetEmergencyMessage(std::make_shared<EmergencyMessageService>());
}

void EmergencyMessageService::Create(const std::vector<std::string>& messages) { EmergencyMessage::Create(messages); }

void EmergencyMessageService::Destroy() { EmergencyMessage::Destroy(); }

bool EmergencyMessageService::IsExist() const { return EmergencyMessage::IsExist(); }

}  // namespace QoUI
