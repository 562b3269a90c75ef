#pragma once
#include <string>

#include "app/IAdvertisingIdentifier.h"

namespace app {

// The headless stand-in: answers at once with the scripted identifier and tracking flag
// (tracking off by default, so no identifier leaves the machine), or refuses when told to.
class LocalAdvertisingIdentifier : public IAdvertisingIdentifier {
 public:
  bool Request(Answer answer) override;

  std::string id = "00000000-0000-0000-0000-000000000000";
  bool trackingEnabled = false;
  bool refuse = false;
  int requests = 0;
};

}  // namespace app
