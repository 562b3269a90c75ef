#pragma once
#include <string>

#include "net/models/EntityMaintenance.h"

namespace Ostrel::Network {

// The message line of a maintenance dialog: "e_maintenance_message_format" with the window's
// begin and end in local time ("yyyy/MM/dd HH:mm") and its body.
class MaintenanceMessage {
 public:
  static std::string Format(const Models::EntityMaintenance& maintenance);
};

}  // namespace Ostrel::Network
